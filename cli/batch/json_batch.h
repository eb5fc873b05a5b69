#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string_view>

#include "cli/io/byte_stream.h"
#include "cli/text/json_escape.h"

namespace quantivo::cli {

// --batch --json: takes the batch's answer lines and passes each on to
// `next` as one JSON Lines record: {"status":NAME} for an answer without a
// tab, {"status":NAME,"result":TEXT} for Converted and
// {"status":NAME,"reason":TEXT} for the others. The records are written as
// the answers come, through a buffer of fixed size, so an answer of any
// length costs no memory beyond it (the longest line the text batch can
// hold is answered here as well). Writes to `next` end at record ends,
// except within a record longer than the buffer.
class JsonRecordSink : public ByteSink {
public:
    // Large enough to be a mapping of its own, as the answers' block is.
    static constexpr std::size_t kDefaultBufferSize = std::size_t{1} << 18;

    // Takes its buffer at once (this may throw std::bad_alloc), none later.
    explicit JsonRecordSink(ByteSink& next, std::size_t bufferSize = kDefaultBufferSize);
    bool Write(std::span<const std::string_view> pieces) override;

private:
    enum class Field { LineStart, Status, Text };

    void Take(std::string_view bytes);
    void EndLine();
    void Put(std::string_view bytes);
    // Writes the buffer's whole records, or all of it if it holds none.
    void Drain();
    bool Send(std::string_view bytes);

    ByteSink& next_;
    std::size_t capacity_;
    std::unique_ptr<char[]> buffer_;
    std::size_t size_ = 0;
    std::size_t recordsEnd_ = 0;  // where the last whole record in the buffer ends
    Field field_ = Field::LineStart;
    JsonEscaper escaper_;
    std::size_t statusLength_ = 0;
    bool statusIsConverted_ = true;  // so far as the status's bytes go
    int error_ = 0;                  // errno of the first failed write
};

}  // namespace quantivo::cli
