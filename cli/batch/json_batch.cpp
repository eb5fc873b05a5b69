/*
 * Turns a stream of answer lines into JSON records while they arrive in arbitrary pieces. Write
 * cuts the pieces at line feeds, Take escapes the bytes according to the field reached, and
 * EndLine closes the record. All output gathers in one fixed buffer, which is sent on when full
 * and at the end of each Write. The first failed send sticks, and later calls only report it.
 */
#include "cli/batch/json_batch.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "cli/json_output.h"

namespace quantivo::cli {
namespace {

constexpr std::string_view kConverted = "Converted";
// Every record opens with the schema's version, then its status; a
// constant, since nothing may be allocated before the batch starts.
constexpr std::string_view kRecordStart = "{\"schema_version\":2,\"status\":\"";
static_assert(kJsonSchemaVersion == 2, "the record start names the schema's version");
// The longest piece Put is given at once besides escaped runs: the start
// of a record and the ends of the fields.
constexpr std::size_t kLongestMark = 40;

}  // namespace

JsonRecordSink::JsonRecordSink(ByteSink& next, std::size_t bufferSize)
    : next_(next), capacity_(std::max(bufferSize, kLongestMark)), buffer_(new char[capacity_]) {}

bool JsonRecordSink::Write(std::span<const std::string_view> pieces) {
    for (const std::string_view piece : pieces) {
        std::string_view rest = piece;
        while (error_ == 0 && !rest.empty()) {
            const std::size_t feed = rest.find('\n');
            Take(rest.substr(0, feed));
            // Without a line feed the record stays open, and the next piece or call continues it.
            if (feed == std::string_view::npos) break;
            EndLine();
            rest.remove_prefix(feed + 1);
        }
    }
    if (error_ == 0 && size_ != 0 && Send({buffer_.get(), size_})) size_ = recordsEnd_ = 0;
    if (error_ == 0) return true;
    errno = error_;
    return false;
}

void JsonRecordSink::Take(std::string_view bytes) {
    const auto put = [this](std::string_view escaped) { Put(escaped); };
    if (bytes.empty()) return;
    if (field_ == Field::LineStart) {
        Put(kRecordStart);
        field_ = Field::Status;
        statusLength_ = 0;
        statusIsConverted_ = true;
    }
    if (field_ == Field::Status) {
        const std::size_t tab = bytes.find('\t');
        const std::string_view status = bytes.substr(0, tab);
        // The status may come split: after "Conv", the piece "erted" is compared from offset 4.
        // The length test goes first, as substr throws for an offset past the end.
        statusIsConverted_ = statusIsConverted_ && statusLength_ + status.size() <= kConverted.size() &&
                             kConverted.substr(statusLength_, status.size()) == status;
        statusLength_ += status.size();
        escaper_.Feed(status, put);
        if (tab == std::string_view::npos) return;
        escaper_.Finish(put);
        // A mere prefix such as "Conv" also matches so far, hence the check of the full length.
        Put(statusIsConverted_ && statusLength_ == kConverted.size() ? "\",\"result\":\"" : "\",\"message\":\"");
        field_ = Field::Text;
        bytes.remove_prefix(tab + 1);
    }
    escaper_.Feed(bytes, put);
}

void JsonRecordSink::EndLine() {
    const auto put = [this](std::string_view escaped) { Put(escaped); };
    if (field_ == Field::LineStart) Put(kRecordStart);  // an empty answer: an empty status
    escaper_.Finish(put);
    Put("\"}\n");
    field_ = Field::LineStart;
    recordsEnd_ = size_;
}

void JsonRecordSink::Put(std::string_view bytes) {
    while (error_ == 0 && !bytes.empty()) {
        if (size_ == capacity_) Drain();
        const std::size_t taken = std::min(bytes.size(), capacity_ - size_);
        std::memcpy(buffer_.get() + size_, bytes.data(), taken);
        size_ += taken;
        bytes.remove_prefix(taken);
    }
}

void JsonRecordSink::Drain() {
    // With 100 bytes held and the last record ending at 70, 70 are sent and 30 move to the front.
    // A lone unfinished record goes out entirely, so Put gains room either way.
    const std::size_t end = recordsEnd_ != 0 ? recordsEnd_ : size_;
    if (!Send({buffer_.get(), end})) return;
    std::memmove(buffer_.get(), buffer_.get() + end, size_ - end);
    size_ -= end;
    recordsEnd_ = 0;
}

bool JsonRecordSink::Send(std::string_view bytes) {
    if (next_.Write(std::span(&bytes, 1))) return true;
    // Zero means no failure here, so a failed write that left errno at zero is recorded as EIO.
    error_ = errno != 0 ? errno : EIO;
    return false;
}

}  // namespace quantivo::cli
