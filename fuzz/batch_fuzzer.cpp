// The batch converter on arbitrary input, read in pieces of sizes that the
// input chooses, through buffers small enough that a few bytes reach their
// refills and growth: its answers to the whole input are its answers to
// each line given alone in one read. A line alone has no line before it
// whose index fields could be taken over, and ends where the data ends when
// it had no line feed; neither may change its answer, nor may where the
// reads end. A failing write stops it with the answers before it, written
// in whole lines.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "cli/batch/batch.h"
#include "cli/io/string_stream.h"
#include "fuzz/fuzz_separator.h"
#include "number/decimal_separator.h"

namespace {

using quantivo::cli::BatchResult;
using quantivo::cli::BatchSizes;
using quantivo::cli::RunBatch;
using quantivo::cli::StringSink;
using quantivo::cli::StringSource;

void Check(bool holds) {
    if (!holds) __builtin_trap();
}

// The answers to `input` read at once, with room for all of it.
std::string AnswersInOneRead(std::string_view input, std::size_t longestLine) {
    StringSource source(input);
    StringSink sink;
    BatchSizes sizes;
    sizes.readChunk = input.size() + 2;
    sizes.outputCapacity = 0;  // the smallest there is
    sizes.longestLine = longestLine;
    Check(RunBatch(source, sink, sizes).failure == BatchResult::Failure::None);
    return sink.Text();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 4096) return 0;
    // The settings from the end of the input, the text from its start.
    FuzzedDataProvider provider(data, size);
    quantivo::SetDecimalSeparator(quantivo::fuzz::SeparatorFromByte(provider.ConsumeIntegral<std::uint8_t>()));
    BatchSizes sizes;
    sizes.readChunk = provider.ConsumeIntegralInRange<std::size_t>(1, 64);
    sizes.outputCapacity = provider.ConsumeIntegralInRange<std::size_t>(0, 512);
    const auto longestLine = provider.ConsumeIntegral<std::uint8_t>();
    sizes.longestLine = longestLine >= 200 ? SIZE_MAX : longestLine;
    std::vector<std::size_t> pieces(provider.ConsumeIntegralInRange<std::size_t>(0, 8));
    for (std::size_t& piece : pieces) piece = provider.ConsumeIntegralInRange<std::size_t>(1, 80);
    const auto readyBits = provider.ConsumeIntegral<std::uint64_t>();
    const auto failingWrite = provider.ConsumeIntegralInRange<std::size_t>(0, 12);
    const std::string input = provider.ConsumeRemainingBytesAsString();

    std::string lineByLine;
    for (std::size_t start = 0; start < input.size();) {
        const std::size_t feed = input.find('\n', start);
        const std::size_t end = feed == std::string::npos ? input.size() : feed + 1;
        const std::string answer = AnswersInOneRead(std::string_view(input).substr(start, end - start), sizes.longestLine);
        // One answer line (which holds a line feed only when the separator
        // is one, as odd separators are tried too).
        Check(!answer.empty() && answer.back() == '\n');
        lineByLine += answer;
        start = end;
    }

    StringSource source(input, pieces, readyBits);
    StringSink sink(failingWrite);
    const BatchResult result = RunBatch(source, sink, sizes);
    Check(sink.WholeLines());
    if (result.failure == BatchResult::Failure::None) {
        Check(sink.Text() == lineByLine);
    } else {
        Check(result.failure == BatchResult::Failure::Write && failingWrite != 0);
        Check(lineByLine.starts_with(sink.Text()));
    }
    return 0;
}
