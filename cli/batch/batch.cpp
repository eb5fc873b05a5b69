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


#include "cli/batch/batch_names.h"
#include "cli/batch/line_feeds.h"
#include "cli/batch/remembered_starts.h"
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

// A line whose start is not remembered: its fields read one by one, by
// index or by name, into `indices` and `rule`, and the line left with its
// text; false when the line is answered here (a field refused, a unit with
// a prefix).
bool ReadFieldByField(std::string_view& line, std::array<int, 3>& indices, CellRule& rule, Output& out) {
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

void ConvertLine(std::string_view line, RememberedStarts& starts, Output& out) {
    int from = 0;
    int to = 0;
    CellRule rule{Cell::Kind::None};
    if (!starts.Take(line, from, to, rule)) {
        std::array<int, 3> indices{};
        const std::string_view whole = line;
        if (!ReadFieldByField(line, indices, rule, out)) return;
        starts.Remember(whole, indices[0], indices[1], indices[2], rule);
        from = indices[1];
        to = indices[2];
    }
    ConvertIndexedLine(rule, from, to, line, out);
}

// Answers one line that lies in the read buffer, without its line end.
void AnswerLine(std::string_view line, std::size_t longestLine, RememberedStarts& starts, Output& out) {
    if (line.size() > longestLine) {
        out.Append(kTooLongAnswer);
        return;
    }
    ConvertLine(line, starts, out);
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
    RememberedStarts starts;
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
            AnswerLine(line, longestLine, starts, output);
            lineStart = lineEnd + 1;
        }
        if (output.Error() != 0) return writeFailure();
        if (atEnd) {
            // A last line without its line feed; a carriage return ends a
            // line only right before a line feed, so here it is text.
            if (lineStart < size) AnswerLine({data + lineStart, size - lineStart}, longestLine, starts, output);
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
