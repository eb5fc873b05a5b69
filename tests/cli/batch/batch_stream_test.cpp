// The batch converter reading a pipe that is fed in random pieces, single
// bytes among them, each piece read before the next is written: however
// the reads fall against its buffers, the answers are those of one read of
// the whole input.

#include <gtest/gtest.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <random>
#include <string>
#include <string_view>
#include <thread>

#include "cli/batch/batch.h"
#include "cli/io/fd_stream.h"
#include "cli/io/string_stream.h"

namespace {

using quantivo::cli::BatchResult;
using quantivo::cli::BatchSizes;
using quantivo::cli::RunBatch;

// Lines of every kind: plain, repeated index fields, refusals, malformed,
// long texts and identity cells, carriage returns, a last line without its
// line feed.
std::string MixedLines(std::mt19937& random) {
    const std::string kinds[] = {
        "11\t1\t4\t2\n", "11\t1\t4\t2.5e3\n", "22\t0\t1\t37\r\n", "22\t0\t1\t\n", "22\t0\t1\tabc\n",
        "0022\t0000\t0001\t100\n", "x\t0\t1\t1\n", "22\t0\n", "\n", "11\t1\t1\t 5 \n", "99\t0\t1\t1\n",
        "11\t1\t4\t" + std::string(300, '3') + "\n", "11\t1\t1\t" + std::string(700, ' ') + "7\n",
    };
    std::uniform_int_distribution<std::size_t> kind(0, std::size(kinds) - 1);
    std::string lines;
    for (int i = 0; i < 400; ++i) lines += kinds[kind(random)];
    return lines + "22\t2\t0\t0";
}

std::string AnswersOfOneRead(std::string_view input) {
    quantivo::cli::StringSource source(input);
    quantivo::cli::StringSink sink;
    BatchSizes sizes;
    sizes.readChunk = input.size() + 2;
    EXPECT_EQ(RunBatch(source, sink, sizes).failure, BatchResult::Failure::None);
    return sink.Text();
}

// Writes `input` into `fd` in random pieces, waiting after each until the
// pipe is empty, then closes it.
void FeedInPieces(int fd, std::string_view input, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> range(0, 2);
    while (!input.empty()) {
        const std::size_t largest = std::array<std::size_t, 3>{1, 16, 400}[range(random)];
        const std::size_t piece = std::min(input.size(), std::uniform_int_distribution<std::size_t>(1, largest)(random));
        ASSERT_EQ(write(fd, input.data(), piece), static_cast<ssize_t>(piece));
        input.remove_prefix(piece);
        int unread = 0;
        while (ioctl(fd, FIONREAD, &unread) == 0 && unread > 0) std::this_thread::yield();
    }
    close(fd);
}

TEST(BatchStreamTest, AnswersAPipeFedInPiecesAsOneRead) {
    std::mt19937 random(20240613);
    const std::string input = MixedLines(random);
    const std::string expected = AnswersOfOneRead(input);

    BatchSizes tiny;
    tiny.readChunk = 2;
    tiny.outputCapacity = 0;
    BatchSizes small;
    small.readChunk = 64;
    small.outputCapacity = 256;
    const BatchSizes program;  // a line of the input never fills its buffer
    for (const BatchSizes& sizes : {tiny, small, program}) {
        SCOPED_TRACE(sizes.readChunk);
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        std::thread feeder(FeedInPieces, ends[1], std::string_view(input), static_cast<unsigned>(sizes.readChunk));
        quantivo::cli::FdSource source(ends[0]);
        quantivo::cli::StringSink sink;
        const BatchResult result = RunBatch(source, sink, sizes);
        feeder.join();
        close(ends[0]);
        EXPECT_EQ(result.failure, BatchResult::Failure::None);
        EXPECT_TRUE(sink.Text() == expected) << sink.Text().substr(0, 200);
        EXPECT_TRUE(sink.WholeLines());
    }
}

}  // namespace
