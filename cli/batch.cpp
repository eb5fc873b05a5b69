#include "cli/batch.h"

#include <array>
#include <cstring>
#include <memory>

#include "cli/batch_names.h"
#include "cli/unit_lookup.h"
#include "units/convert.h"
#include "number/kernels/fpu_scope.h"
#include "number/kernels/leading_digits.h"
#include "number/number_text.h"

namespace quantivo::cli {
namespace {

constexpr std::size_t kReadChunk = 1 << 20;
constexpr std::size_t kOutputCapacity = 1 << 20;
// Readable bytes behind the read buffer's capacity, so that a line at its
// very end can still be read in whole words.
constexpr std::size_t kLinePadding = 16;
static_assert(kLinePadding >= kNumberTextPadding);

std::string_view StatusName(ConvertStatus status) {
    switch (status) {
        case ConvertStatus::EmptyText:
            return "EmptyText";
        case ConvertStatus::BadNumber:
            return "BadNumber";
        case ConvertStatus::NoCell:
            return "NoCell";
        case ConvertStatus::Converted:
            return "Converted";
        case ConvertStatus::Overflow:
            return "EOverflow";
    }
    return "Error";
}

// Answer lines collected in one block and written in large pieces.
class Output {
public:
    explicit Output(std::FILE* file) : file_(file), data_(new char[kOutputCapacity]) {}

    // Room for `size` characters at the end, to be taken with Commit.
    char* Reserve(std::size_t size) {
        if (kOutputCapacity - size_ < size) Flush();
        return data_.get() + size_;
    }
    void Commit(std::size_t size) { size_ += size; }

    void Append(std::string_view text) {
        if (kOutputCapacity - size_ < text.size()) {
            Flush();
            if (text.size() > kOutputCapacity) {  // a very long typed text, as it is
                Write(text.data(), text.size());
                return;
            }
        }
        std::memcpy(data_.get() + size_, text.data(), text.size());
        size_ += text.size();
    }
    bool Flush() {
        Write(data_.get(), size_);
        size_ = 0;
        return ok_;
    }

private:
    void Write(const char* data, std::size_t size) {
        if (size != 0 && std::fwrite(data, 1, size, file_) != size) ok_ = false;
    }

    std::FILE* file_;
    std::unique_ptr<char[]> data_;
    std::size_t size_ = 0;
    bool ok_ = true;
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

// The usual line: three fields of one to four plain digits, each ended by a
// tab. Sets the indices and removes them from the line; false for any
// other line, which is then read field by field. Each field is read as one
// word, which the room behind every line in the read buffer allows.
bool TakePlainIndices(std::string_view& line, std::array<int, 3>& indices) {
    const char* p = line.data();
    const char* const end = p + line.size();
    for (int& index : indices) {
        std::uint64_t value;
        const unsigned count = LeadingDigits(p, end - p, value);
        if (count == 0 || count > 4 || end - p == count || p[count] != '\t') return false;
        index = static_cast<int>(value);
        p += count + 1;
    }
    line.remove_prefix(static_cast<std::size_t>(p - line.data()));
    return true;
}

// The index fields of the last plain line, as typed and as read. Scripts
// convert whole columns of values for one unit pair, so most lines begin
// as the one before, and comparing two words is cheaper than reading three
// numbers.
class PlainIndices {
public:
    // As TakePlainIndices.
    bool Take(std::string_view& line, std::array<int, 3>& indices) {
        if (length_ != 0 && line.size() >= length_ && SameStart(line.data())) {
            indices = indices_;
            line.remove_prefix(length_);
            return true;
        }
        const std::string_view whole = line;
        if (!TakePlainIndices(line, indices)) return false;
        Remember(whole.data(), whole.size() - line.size(), indices);
        return true;
    }

private:
    // The three fields and their tabs take 6 to 15 bytes; 16 are readable.
    void Remember(const char* start, std::size_t length, const std::array<int, 3>& indices) {
        std::memcpy(start_, start, sizeof start_);
        length_ = length;
        indices_ = indices;
        const auto bytesMask = [](std::size_t bytes) {
            return bytes >= 8 ? ~std::uint64_t{0} : (std::uint64_t{1} << (8 * bytes)) - 1;
        };
        masks_[0] = bytesMask(length);
        masks_[1] = length > 8 ? bytesMask(length - 8) : 0;
    }
    bool SameStart(const char* p) const {
        std::uint64_t now[2];
        std::uint64_t before[2];
        std::memcpy(now, p, sizeof now);
        std::memcpy(before, start_, sizeof before);
        return (((now[0] ^ before[0]) & masks_[0]) | ((now[1] ^ before[1]) & masks_[1])) == 0;
    }

    char start_[16] = {};
    std::size_t length_ = 0;  // 0: no plain line yet
    std::uint64_t masks_[2] = {};
    std::array<int, 3> indices_{};
};

template <typename Sink>
void ConvertLine(std::string_view line, PlainIndices& plain, Sink& out) {
    static constexpr std::array<std::string_view, 3> kFieldNames = {"category", "from", "to"};
    std::array<int, 3> indices{};
    if (!plain.Take(line, indices)) {
        for (std::size_t field = 0; field < indices.size(); ++field) {
            // Index fields are short: a plain loop beats a library search.
            std::size_t tab = 0;
            while (tab < line.size() && line[tab] != '\t') ++tab;
            if (tab == line.size()) {
                out.Append("Error\texpected CATEGORY<TAB>FROM<TAB>TO<TAB>TEXT\n");
                return;
            }
            const std::string_view text = line.substr(0, tab);
            if (!ReadIndex(text, indices[field]) && !ReadNamedField(field, text, indices)) {
                out.Append("Error\t");
                out.Append(kFieldNames[field]);
                out.Append(" index is not an integer\n");
                return;
            }
            line.remove_prefix(tab + 1);
        }
    }

    // The result is formatted straight into the output, behind its name.
    constexpr std::string_view kPrefix = "Converted\t";
    char* answer = out.Reserve(kPrefix.size() + kConvertBufferSize + 1);
    char* buffer = answer + kPrefix.size();
    // Nothing here reads or relies on the x87 status flags between lines
    // (every exception stays masked), so they are cleared once after the
    // lines instead of in every read. Every line lies in the read buffer,
    // which has room to spare behind its end.
    const ConvertedText converted =
        ConvertTextInto(indices[0], indices[1], indices[2], PaddedText{line}, buffer, PendingFlags::Leave);
    if (converted.status == ConvertStatus::Converted) {
        if (converted.text.data() == buffer) {
            std::memcpy(answer, kPrefix.data(), kPrefix.size());
            answer[kPrefix.size() + converted.text.size()] = '\n';
            out.Commit(kPrefix.size() + converted.text.size() + 1);
        } else {  // an identity cell's typed text
            out.Append(kPrefix);
            out.Append(converted.text);
            out.Append("\n");
        }
        return;
    }
    out.Append(StatusName(converted.status));
    out.Append("\n");
}

}  // namespace

bool RunBatch(std::FILE* in, std::FILE* out) {
    // The unfinished line of a chunk is moved to the front, and the next
    // chunk read behind it; a line longer than the buffer grows it. Behind
    // the capacity, zeros that the reading of a line may look at.
    std::size_t capacity = kReadChunk;
    std::unique_ptr<char[]> buffer(new char[capacity + kLinePadding]());
    std::size_t kept = 0;
    Output output(out);
    PlainIndices plain;

    for (;;) {
        if (capacity - kept < kReadChunk / 2) {
            std::unique_ptr<char[]> larger(new char[capacity * 2 + kLinePadding]());
            std::memcpy(larger.get(), buffer.get(), kept);
            buffer = std::move(larger);
            capacity *= 2;
        }
        const std::size_t got = std::fread(buffer.get() + kept, 1, capacity - kept, in);
        const bool atEnd = got == 0;
        const std::string_view data(buffer.get(), kept + got);

        // The kept bytes hold no line feed: search only behind them, so a
        // line longer than many chunks is still scanned once.
        std::size_t lineStart = 0;
        std::size_t searchFrom = kept;
        for (;;) {
            const void* found = std::memchr(data.data() + searchFrom, '\n', data.size() - searchFrom);
            if (found == nullptr) break;
            const auto lineEnd = static_cast<std::size_t>(static_cast<const char*>(found) - data.data());
            std::string_view line = data.substr(lineStart, lineEnd - lineStart);
            if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
            ConvertLine(line, plain, output);
            lineStart = lineEnd + 1;
            searchFrom = lineStart;
        }
        if (atEnd) {
            // A last line without its line feed; a carriage return ends a
            // line only right before a line feed, so here it is text.
            if (lineStart < data.size()) ConvertLine(data.substr(lineStart), plain, output);
            break;
        }
        kept = data.size() - lineStart;
        std::memmove(buffer.get(), data.data() + lineStart, kept);
    }
    ClearFloatingPointFlags();
    bool ok = !std::ferror(in);
    ok = output.Flush() && ok;
    return std::fflush(out) == 0 && ok;
}

}  // namespace quantivo::cli
