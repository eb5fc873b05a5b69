// The batch converter on arbitrary input: its answers to the whole input
// are its answers to each line given alone. A line alone has no line before
// it whose index fields could be taken over, and ends where the data ends
// when it had no line feed; neither may change its answer.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "cli/batch.h"
#include "number/decimal_separator.h"
#include "fuzz/fuzz_separator.h"

namespace {

std::string BatchAnswers(std::string_view input) {
    if (input.empty()) return {};  // fmemopen takes no empty buffer
    std::string copy(input);
    std::FILE* in = fmemopen(copy.data(), copy.size(), "r");
    char* answers = nullptr;
    std::size_t size = 0;
    std::FILE* out = open_memstream(&answers, &size);
    if (in == nullptr || out == nullptr) __builtin_trap();
    if (!quantivo::cli::RunBatch(in, out)) __builtin_trap();
    std::fclose(in);
    std::fclose(out);
    std::string result(answers, size);
    std::free(answers);
    return result;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1 || size > 2048) return 0;
    quantivo::SetDecimalSeparator(quantivo::fuzz::SeparatorFromByte(data[0]));
    const std::string_view input(reinterpret_cast<const char*>(data + 1), size - 1);

    std::string lineByLine;
    for (std::size_t start = 0; start < input.size();) {
        const std::size_t feed = input.find('\n', start);
        const std::size_t end = feed == std::string_view::npos ? input.size() : feed + 1;
        const std::string answer = BatchAnswers(input.substr(start, end - start));
        // One answer line (which holds a line feed only when the separator
        // is one, as odd separators are tried too).
        if (answer.empty() || answer.back() != '\n') __builtin_trap();
        lineByLine += answer;
        start = end;
    }
    if (BatchAnswers(input) != lineByLine) __builtin_trap();
    return 0;
}
