#pragma once

#include <span>
#include <string>
#include <string_view>

#include "cli/byte_stream.h"

namespace quantivo::cli {

// --batch --json: takes the batch's answer lines and passes each on to
// `next` as one JSON Lines record. The batch writes whole lines only, so
// every write turns into whole records.
class JsonRecordSink : public ByteSink {
public:
    explicit JsonRecordSink(ByteSink& next) : next_(next) {}
    bool Write(std::span<const std::string_view> pieces) override;

private:
    ByteSink& next_;
    std::string answers_;
    std::string records_;
};

}  // namespace quantivo::cli
