#include "cli/json_batch.h"

#include <cerrno>
#include <string>
#include <string_view>

#include "cli/batch.h"
#include "cli/json_output.h"

namespace quantivo::cli {
namespace {

// A stream that takes the batch's answer lines and writes each as a record.
// An unfinished line waits for the rest of it.
struct RecordWriter {
    std::FILE* out;
    std::string pending;
};

ssize_t WriteRecords(void* cookie, const char* data, std::size_t size) {
    auto& writer = *static_cast<RecordWriter*>(cookie);
    writer.pending.append(data, size);
    std::string records;
    std::size_t start = 0;
    for (std::size_t end; (end = writer.pending.find('\n', start)) != std::string::npos; start = end + 1) {
        (records += BatchAnswerJson(std::string_view(writer.pending).substr(start, end - start))) += '\n';
    }
    writer.pending.erase(0, start);
    if (std::fwrite(records.data(), 1, records.size(), writer.out) != records.size() || std::fflush(writer.out) != 0) {
        return -1;
    }
    return static_cast<ssize_t>(size);
}

}  // namespace

bool RunJsonBatch(std::FILE* in, std::FILE* out) {
    RecordWriter writer{out, {}};
    std::FILE* answers = fopencookie(&writer, "w", {nullptr, WriteRecords, nullptr, nullptr});
    if (answers == nullptr) return false;
    const bool ok = RunBatch(in, answers);
    return std::fclose(answers) == 0 && ok;
}

}  // namespace quantivo::cli
