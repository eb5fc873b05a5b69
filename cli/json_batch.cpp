#include "cli/json_batch.h"

#include "cli/json_output.h"

namespace quantivo::cli {

bool JsonRecordSink::Write(std::span<const std::string_view> pieces) {
    answers_.clear();
    for (const std::string_view piece : pieces) answers_ += piece;
    records_.clear();
    const std::string_view answers = answers_;
    for (std::size_t start = 0, end; (end = answers.find('\n', start)) != std::string_view::npos; start = end + 1) {
        (records_ += BatchAnswerJson(answers.substr(start, end - start))) += '\n';
    }
    const std::string_view records = records_;
    return next_.Write(std::span(&records, 1));
}

}  // namespace quantivo::cli
