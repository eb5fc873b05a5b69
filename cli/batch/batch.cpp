#include "cli/batch/batch.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <new>
#include <span>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "cli/batch/batch_names.h"
#include "cli/batch/line_feeds.h"
#include "cli/unit_lookup.h"
#include "number/number.h"
#include "units/cell.h"
#include "units/convert.h"

namespace quantivo::cli {
namespace {

// Readable bytes behind the read buffer's capacity, so that a line at its
// very end can still be read in whole words, and a typed text of up to 32
// bytes copied as 32.
constexpr std::size_t kLinePadding = 32;
static_assert(kLinePadding >= kNumberTextPadding);

constexpr std::string_view kConvertedPrefix = "Converted\t";
// The longest answer formatted in place (see ConvertLine).
constexpr std::size_t kLongestFormattedAnswer = kConvertedPrefix.size() + kConvertBufferSize + 1;
constexpr std::string_view kTooLongAnswer = "Error\tline too long to hold in memory\n";

// A status answer in 16 bytes, its line and zeros behind it, so that it is
// copied as two words, not by a call.
struct StatusAnswer {
    char bytes[16];
    std::size_t size;

    std::string_view Line() const { return {bytes, size}; }
};

constexpr StatusAnswer MakeStatusAnswer(std::string_view line) {
    StatusAnswer answer{{}, line.size()};
    for (std::size_t i = 0; i < line.size(); ++i) answer.bytes[i] = line[i];
    return answer;
}

constexpr StatusAnswer kEmptyTextAnswer = MakeStatusAnswer("EmptyText\n");
constexpr StatusAnswer kBadNumberAnswer = MakeStatusAnswer("BadNumber\n");
constexpr StatusAnswer kNoCellAnswer = MakeStatusAnswer("NoCell\n");
constexpr StatusAnswer kConvertedAnswer = MakeStatusAnswer("Converted\n");
constexpr StatusAnswer kOverflowAnswer = MakeStatusAnswer("EOverflow\n");
constexpr StatusAnswer kErrorAnswer = MakeStatusAnswer("Error\n");

const StatusAnswer& StatusLine(ConvertStatus status) {
    switch (status) {
        case ConvertStatus::EmptyText:
            return kEmptyTextAnswer;
        case ConvertStatus::BadNumber:
            return kBadNumberAnswer;
        case ConvertStatus::NoCell:
            return kNoCellAnswer;
        case ConvertStatus::Converted:
            return kConvertedAnswer;
        case ConvertStatus::Overflow:
            return kOverflowAnswer;
    }
    return kErrorAnswer;
}

// Answer lines collected in one block and handed to the sink in large
// pieces that always end at a line end: every answer goes in whole, by one
// Reserve and Commit or one Append. After the first failed write nothing
// more is written.
class Output {
public:
    Output(ByteSink& sink, std::size_t capacity)
        : sink_(sink), capacity_(std::max(capacity, kLongestFormattedAnswer)), data_(new char[capacity_]) {}

    // Room for `size` characters at the end, to be taken with Commit.
    char* Reserve(std::size_t size) {
        if (capacity_ - size_ < size) Flush();
        return data_.get() + size_;
    }
    void Commit(std::size_t size) { size_ += size; }

    void Append(std::string_view line) { Append({line}); }
    // A status answer, copied whole with the zeros behind its line, which
    // the next answer overwrites.
    void Append(const StatusAnswer& answer) {
        std::memcpy(Reserve(sizeof answer.bytes), answer.bytes, sizeof answer.bytes);
        Commit(answer.size);
    }
    // One answer line in pieces.
    void Append(std::initializer_list<std::string_view> pieces) {
        std::size_t total = 0;
        for (const std::string_view piece : pieces) total += piece.size();
        if (capacity_ - size_ < total) {
            Flush();
            if (total > capacity_) {  // a very long typed text, as it is
                Write(std::span(pieces.begin(), pieces.size()));
                return;
            }
        }
        for (const std::string_view piece : pieces) {
            std::memcpy(data_.get() + size_, piece.data(), piece.size());
            size_ += piece.size();
        }
    }

    bool Empty() const { return size_ == 0; }
    // False once a write has failed.
    bool Flush() {
        const std::string_view block(data_.get(), size_);
        size_ = 0;
        if (!block.empty()) Write(std::span(&block, 1));
        return error_ == 0;
    }
    int Error() const { return error_; }

private:
    void Write(std::span<const std::string_view> pieces) {
        if (error_ == 0 && !sink_.Write(pieces)) error_ = errno != 0 ? errno : EIO;
    }

    ByteSink& sink_;
    std::size_t capacity_;
    std::unique_ptr<char[]> data_;
    std::size_t size_ = 0;
    int error_ = 0;
};

// The read buffer: room for the unfinished line of the last read and the
// next read behind it, and kLinePadding readable bytes behind its capacity.
class ReadBuffer {
public:
    explicit ReadBuffer(std::size_t capacity) : capacity_(capacity), data_(new char[capacity + kLinePadding]) {}

    char* Data() { return data_.get(); }
    std::size_t Capacity() const { return capacity_; }

    // Doubles the capacity, keeping the first `kept` bytes; false when
    // memory runs out, the buffer then as it was.
    bool Grow(std::size_t kept) {
        if (capacity_ > (SIZE_MAX - kLinePadding) / 2) return false;
        std::unique_ptr<char[]> larger(new (std::nothrow) char[capacity_ * 2 + kLinePadding]);
        if (!larger) return false;
        std::memcpy(larger.get(), data_.get(), kept);
        data_ = std::move(larger);
        capacity_ *= 2;
        return true;
    }

private:
    std::size_t capacity_;
    std::unique_ptr<char[]> data_;
};

// An index field: up to nine plain digits directly, anything else as
// ParseIndex reads it. False when it is no integer.
bool ReadIndex(std::string_view field, int& index) {
    if (!field.empty() && field.size() <= 9) {
        unsigned value = 0;  // wraps harmlessly where the field is not plain
        bool plain = true;
        for (const char c : field) {
            plain = plain && c >= '0' && c <= '9';
            value = value * 10 + static_cast<unsigned char>(c - '0');
        }
        if (plain) {
            index = static_cast<int>(value);
            return true;
        }
    }
    const std::optional<int> parsed = ParseIndex(field);
    index = parsed.value_or(0);
    return parsed.has_value();
}

#if !defined(__SSE2__)
// Bit k set where byte k of `word` is zero, from the bytes' top bits: exact
// for every byte, with no carry from one byte into the next.
inline unsigned ZeroBytes(std::uint64_t word) {
    constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7FULL;
    const std::uint64_t tops = ~(((word & kLow7) + kLow7) | word | kLow7);
    return static_cast<unsigned>(((tops >> 7) * 0x0102040810204080ULL) >> 56);
}

// Bit k set where byte k of `word` is no decimal digit.
inline unsigned NonDigitBytes(std::uint64_t word) {
    constexpr std::uint64_t kEach = 0x0101010101010101ULL;
    const std::uint64_t digits = word ^ (kEach * '0');
    const std::uint64_t tops = (((digits & (kEach * 0x7F)) + kEach * (0x80 - 10)) | digits) & (kEach * 0x80);
    return static_cast<unsigned>(((tops >> 7) * 0x0102040810204080ULL) >> 56);
}
#endif

// The value of the `count` (1 or 2) digits at p, two bytes readable: the
// indices of every cell, with at most 25 categories and 15 units.
inline int ShortFieldValue(const char* p, unsigned count) {
    const int first = p[0] - '0';
    const int both = first * 10 + (p[1] - '0');
    return count == 2 ? both : first;
}

// The value of the `count` (1 to 4) digits at p, four bytes readable.
inline int FieldValue(const char* p, unsigned count) {
    std::uint32_t word;
    std::memcpy(&word, p, sizeof word);  // the first digit in the low byte
    // The digits moved to the last `count` of four places, behind zeros.
    std::uint32_t v = (word ^ 0x30303030U) << (8 * (4 - count));
    v = (v & 0x00FF00FFU) * 10 + ((v >> 8) & 0x00FF00FFU);
    return static_cast<int>((v & 0xFFFFU) * 100 + (v >> 16));
}

// The usual line: three fields of one to four plain digits, each ended by a
// tab. Sets the indices and removes them from the line; false for any
// other line, which is then read field by field. The three fields lie in
// the line's first 15 bytes, read at once as two words (the room behind
// every line in the read buffer allows it): where its first three tabs are,
// and that nothing else before the third is other than a digit.
bool TakePlainIndices(std::string_view& line, std::array<int, 3>& indices) {
    const char* const p = line.data();
#if defined(__SSE2__)
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const auto tabs = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('\t'))));
    const __m128i values = _mm_sub_epi8(bytes, _mm_set1_epi8('0'));  // a digit's value, other bytes above 9 unsigned
    const __m128i digits = _mm_cmpeq_epi8(_mm_min_epu8(values, _mm_set1_epi8(9)), values);
    const unsigned others = ~static_cast<unsigned>(_mm_movemask_epi8(digits)) & 0xFFFFU;
#else
    std::uint64_t words[2];
    std::memcpy(words, p, sizeof words);
    constexpr std::uint64_t kTabs = 0x0909090909090909ULL;
    const unsigned tabs = ZeroBytes(words[0] ^ kTabs) | ZeroBytes(words[1] ^ kTabs) << 8;
    const unsigned others = NonDigitBytes(words[0]) | NonDigitBytes(words[1]) << 8;
#endif
    const unsigned second = tabs & (tabs - 1);
    const unsigned third = second & (second - 1);
    if (third == 0) return false;
    const unsigned t0 = static_cast<unsigned>(__builtin_ctz(tabs));
    const unsigned t1 = static_cast<unsigned>(__builtin_ctz(second));
    const unsigned t2 = static_cast<unsigned>(__builtin_ctz(third));
    const unsigned before = (1U << t2) - 1;
    const unsigned counts[3] = {t0, t1 - t0 - 1, t2 - t1 - 1};
    // Less one, each count is at most 3 (a zero wraps far above) exactly
    // when their union is.
    const unsigned countsLessOne = (counts[0] - 1) | (counts[1] - 1) | (counts[2] - 1);
    // Each field one to four digits, the third tab inside the line, and only
    // the first two tabs among the digits.
    if (countsLessOne > 3 || t2 >= line.size() || (others & before) != (tabs & before)) return false;
    const char* const starts[3] = {p, p + t0 + 1, p + t1 + 1};
    for (std::size_t field = 0; field < 3; ++field) {
        indices[field] = countsLessOne <= 1 ? ShortFieldValue(starts[field], counts[field])
                                            : FieldValue(starts[field], counts[field]);
    }
    line.remove_prefix(t2 + 1);
    return true;
}

// The index fields of the last plain line, as typed and as read, with the
// cell rule of their pair. Scripts convert whole columns of values for one
// unit pair, so most lines begin as the one before, and comparing two words
// is cheaper than reading three numbers and finding their cell.
class PlainIndices {
public:
    // As TakePlainIndices, and the pair's cell rule (FindCellRule).
    bool Take(std::string_view& line, std::array<int, 3>& indices, CellRule& rule) {
        if (length_ != 0 && line.size() >= length_ && SameStart(line.data())) {
            indices = indices_;
            rule = rule_;
            line.remove_prefix(length_);
            return true;
        }
        const std::string_view whole = line;
        if (!TakePlainIndices(line, indices)) return false;
        rule = FindCellRule(indices[0], indices[1], indices[2]);
        Remember(whole.data(), whole.size() - line.size(), indices, rule);
        return true;
    }

private:
    // The three fields and their tabs take 6 to 15 bytes; 16 are readable.
    void Remember(const char* start, std::size_t length, const std::array<int, 3>& indices, const CellRule& rule) {
        std::memcpy(start_, start, sizeof start_);
        length_ = length;
        indices_ = indices;
        rule_ = rule;
        masks_ = kStartMasks[length];
    }
    // For each length up to 16, the masks of that many first bytes of two words.
    using Masks = std::array<std::uint64_t, 2>;
    static constexpr std::array<Masks, 17> kStartMasks = [] {
        const auto bytesMask = [](std::size_t bytes) {
            return bytes >= 8 ? ~std::uint64_t{0} : (std::uint64_t{1} << (8 * bytes)) - 1;
        };
        std::array<Masks, 17> masks{};
        for (std::size_t length = 0; length <= 16; ++length)
            masks[length] = {bytesMask(length), length > 8 ? bytesMask(length - 8) : 0};
        return masks;
    }();
    bool SameStart(const char* p) const {
        std::uint64_t now[2];
        std::uint64_t before[2];
        std::memcpy(now, p, sizeof now);
        std::memcpy(before, start_, sizeof before);
        return (((now[0] ^ before[0]) & masks_[0]) | ((now[1] ^ before[1]) & masks_[1])) == 0;
    }

    char start_[16] = {};
    std::size_t length_ = 0;  // 0: no plain line yet
    Masks masks_ = {};
    std::array<int, 3> indices_{};
    CellRule rule_{Cell::Kind::None};
};

// A line that names a unit with a prefix or as a decimal unit: converted
// apart from the usual lines, whose answers it leaves as they were.
void ConvertShiftedLine(const std::array<int, 3>& indices, const std::array<int, 3>& shifts, std::string_view text,
                        Output& out) {
    char buffer[kConvertBufferSize];
    const ConvertedText converted =
        ConvertTextInto(indices[0], indices[1], indices[2], DecimalShifts{shifts[1], shifts[2]}, text, buffer);
    if (converted.status == ConvertStatus::Converted) {
        out.Append({kConvertedPrefix, converted.text, "\n"});
    } else {
        out.Append(StatusLine(converted.status));
    }
}

// Converts the text of a line whose indices are read, formatting the
// result straight into the output, behind its name.
[[gnu::always_inline]] inline void ConvertIndexedLine(const CellRule& rule, int from, int to, std::string_view text,
                                                      Output& out) {
    char* answer = out.Reserve(kLongestFormattedAnswer);
    char* buffer = answer + kConvertedPrefix.size();
    // Nothing here reads or relies on the x87 status flags between lines
    // (every exception stays masked), so they are cleared once after the
    // lines instead of in every read. Every line lies in the read buffer,
    // which has room to spare behind its end.
    const ConvertedText converted = ConvertTextInto(rule, from, to, PaddedText{text}, buffer, PendingFlags::Leave);
    if (converted.status == ConvertStatus::Converted) {
        if (converted.text.data() == buffer) {
            std::memcpy(answer, kConvertedPrefix.data(), kConvertedPrefix.size());
            answer[kConvertedPrefix.size() + converted.text.size()] = '\n';
            out.Commit(kConvertedPrefix.size() + converted.text.size() + 1);
        } else if (converted.text.size() <= kConvertBufferSize) {
            // An identity cell's typed text, a part of the line: copied as
            // a whole 32 bytes, which the read buffer's room behind every
            // line allows, into the room reserved.
            static_assert(kLinePadding >= kConvertBufferSize);
            std::memcpy(answer, kConvertedPrefix.data(), kConvertedPrefix.size());
            std::memcpy(buffer, converted.text.data(), kConvertBufferSize);
            buffer[converted.text.size()] = '\n';
            out.Commit(kConvertedPrefix.size() + converted.text.size() + 1);
        } else {
            out.Append({kConvertedPrefix, converted.text, "\n"});
        }
        return;
    }
    out.Append(StatusLine(converted.status));
}

// A line that is not the usual three plain indices: its fields read one
// by one, by index or by name, into `indices` and `rule`, and the line left
// with its text; false when the line is answered here (a field refused, a
// unit with a prefix). Out of line, so that its frame does not weigh on the
// usual lines.
[[gnu::noinline]] bool ReadFieldByField(std::string_view& line, std::array<int, 3>& indices, CellRule& rule,
                                        Output& out) {
    std::array<int, 3> shifts{};
    for (std::size_t field = 0; field < indices.size(); ++field) {
        // Index fields are short: a plain loop beats a library search.
        std::size_t tab = 0;
        while (tab < line.size() && line[tab] != '\t') ++tab;
        if (tab == line.size()) {
            out.Append("Error\texpected CATEGORY<TAB>FROM<TAB>TO<TAB>TEXT\n");
            return false;
        }
        const std::string_view text = line.substr(0, tab);
        if (!ReadIndex(text, indices[field]) && !ReadNamedField(field, text, indices, shifts)) {
            out.Append({"Error\t", FieldError(field, text, indices), "\n"});
            return false;
        }
        line.remove_prefix(tab + 1);
    }
    if (shifts[1] != 0 || shifts[2] != 0) {
        ConvertShiftedLine(indices, shifts, line, out);
        return false;
    }
    rule = FindCellRule(indices[0], indices[1], indices[2]);
    return true;
}

void ConvertLine(std::string_view line, PlainIndices& plain, Output& out) {
    std::array<int, 3> indices{};
    CellRule rule{Cell::Kind::None};
    if (!plain.Take(line, indices, rule) && !ReadFieldByField(line, indices, rule, out)) return;
    ConvertIndexedLine(rule, indices[1], indices[2], line, out);
}

// Answers one line that lies in the read buffer, without its line end.
void AnswerLine(std::string_view line, std::size_t longestLine, PlainIndices& plain, Output& out) {
    if (line.size() > longestLine) {
        out.Append(kTooLongAnswer);
        return;
    }
    ConvertLine(line, plain, out);
}

// The x87 status flags that the lines left pending, cleared on every way out.
struct PendingFlagsClearer {
    ~PendingFlagsClearer() { ClearFloatingPointFlags(); }
};

}  // namespace

BatchResult RunBatch(ByteSource& in, ByteSink& sink, const BatchSizes& sizes) {
    const std::size_t chunk = std::max<std::size_t>(sizes.readChunk, 2);
    const std::size_t longestLine = sizes.longestLine;
    // The unfinished line of a read is moved to the front, and the next
    // read goes behind it; a line that leaves less than half a chunk of
    // room grows the buffer. A line that cannot be held is answered as such
    // and its bytes are dropped up to its line feed.
    ReadBuffer buffer(chunk);
    std::size_t kept = 0;
    bool dropping = false;
    Output output(sink, sizes.outputCapacity);
    PlainIndices plain;
    const PendingFlagsClearer clearer;
    const auto writeFailure = [&] { return BatchResult{BatchResult::Failure::Write, output.Error()}; };

    for (;;) {
        if (buffer.Capacity() - kept < chunk / 2) {
            // The earlier answers go out before memory is asked for, so
            // that running out of it loses none.
            if (!output.Flush()) return writeFailure();
            if (!buffer.Grow(kept)) {
                output.Append(kTooLongAnswer);
                dropping = true;
                kept = 0;
            }
        }
        // Answers go out before a read that would wait, so that a reader
        // who sends a line and waits gets its answer.
        if (!output.Empty() && !in.Ready() && !output.Flush()) return writeFailure();

        char* const data = buffer.Data();
        const std::ptrdiff_t got = in.Read(data + kept, buffer.Capacity() - kept);
        if (got < 0) {
            const int error = errno;
            if (!output.Flush()) return writeFailure();
            return {BatchResult::Failure::Read, error};
        }
        const bool atEnd = got == 0;
        const std::size_t size = kept + static_cast<std::size_t>(got);
        // Whatever lies behind the last line is read as bytes of any value:
        // let them be set ones.
        std::memset(data + size, 0, kLinePadding);

        // The kept bytes hold no line feed: search only behind them, so a
        // line longer than many chunks is still scanned once.
        std::size_t lineStart = 0;
        std::size_t searchFrom = kept;
        if (dropping) {
            const void* found = std::memchr(data, '\n', size);
            if (found == nullptr) {
                if (atEnd) break;
                kept = 0;
                continue;
            }
            lineStart = searchFrom = static_cast<std::size_t>(static_cast<const char*>(found) - data) + 1;
            dropping = false;
        }
        LineFeeds feeds(data, searchFrom, size);
        for (;;) {
            const std::size_t lineEnd = feeds.Next();
            if (lineEnd == size) break;
            std::string_view line(data + lineStart, lineEnd - lineStart);
            if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
            AnswerLine(line, longestLine, plain, output);
            lineStart = lineEnd + 1;
        }
        if (output.Error() != 0) return writeFailure();
        if (atEnd) {
            // A last line without its line feed; a carriage return ends a
            // line only right before a line feed, so here it is text.
            if (lineStart < size) AnswerLine({data + lineStart, size - lineStart}, longestLine, plain, output);
            break;
        }
        kept = size - lineStart;
        // Beyond the longest line even if its last byte is a carriage
        // return before the line feed.
        if (kept > longestLine && kept - longestLine > 1) {
            output.Append(kTooLongAnswer);
            dropping = true;
            kept = 0;
        } else {
            std::memmove(data, data + lineStart, kept);
        }
    }
    if (!output.Flush()) return writeFailure();
    return {};
}

}  // namespace quantivo::cli
