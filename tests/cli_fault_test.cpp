// The command-line converter where its surroundings fail: output that
// cannot be written, signals, memory limits, input that trickles in. Each
// case says what must then hold of the output, the messages and the exit
// status.

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>

#include "tests/fault_run.h"

namespace {

const std::string kProgram = QUANTIVO_CONVERT_PATH;

const std::string kLine = "11\t1\t4\t2\n";
const std::string kAnswer = "Converted\t6.562E+0\n";

enum class OutputIs {
    Unchecked,
    Exactly,      // `out`
    WholeAnswers  // `out` repeated, at least once: nothing cut
};

struct FaultCase {
    const char* name;
    FaultSetting setting;
    int exitCode;
    std::string errHolds;  // "": standard error stays empty
    OutputIs outputIs;
    std::string out;
};

[[maybe_unused]] std::string Repeated(const std::string& text, std::size_t times) {
    std::string all;
    for (std::size_t i = 0; i < times; ++i) all += text;
    return all;
}

bool IsRepetitionOf(const std::string& all, const std::string& part) {
    if (all.empty() || all.size() % part.size() != 0) return false;
    for (std::size_t at = 0; at < all.size(); at += part.size()) {
        if (all.compare(at, part.size(), part) != 0) return false;
    }
    return true;
}

std::vector<FaultCase> BatchCases() {
    const std::vector<InputPart> endless = {{kLine, kForever}};
    std::vector<FaultCase> cases = {
        // It must stop at the first failed write, not convert on for ever.
        {"batch into a full disk", {.args = {"--batch"}, .input = endless, .output = FaultOutput::DevFull}, 4,
         std::string("writing the output: ") + std::strerror(ENOSPC), OutputIs::Unchecked, ""},
        {"batch with SIGPIPE ignored and the reader gone",
         {.args = {"--batch"}, .input = endless, .event = FaultEvent{1 << 16, 0}, .ignoreSigpipe = true}, 4,
         std::strerror(EPIPE), OutputIs::Unchecked, ""},
        {"batch with its output closed", {.args = {"--batch"}, .input = {{kLine}}, .output = FaultOutput::Closed}, 4,
         std::strerror(EBADF), OutputIs::Unchecked, ""},
        // The answer arrives while the input is still open: it can serve
        // a program that sends a line and waits.
        {"batch on a trickling pipe", {.args = {"--batch"}, .input = {{kLine}, {.text = "", .awaitLines = 1}}}, 0,
         "", OutputIs::Exactly, kAnswer},
        // Ended mid-stream, while it is writing: the reader got whole lines.
        {"batch ended by SIGTERM", {.args = {"--batch"}, .input = endless, .event = FaultEvent{1 << 20, SIGTERM}},
         128 + SIGTERM, "", OutputIs::WholeAnswers, kAnswer},
        {"batch ended by SIGINT", {.args = {"--batch"}, .input = endless, .event = FaultEvent{1 << 20, SIGINT}},
         128 + SIGINT, "", OutputIs::WholeAnswers, kAnswer},
        // Its reader has stopped, so the line cut by the signal cannot be
        // finished: a second signal ends it all the same.
        {"batch ended by a second SIGTERM while its reader has stopped",
         {.args = {"--batch"}, .input = endless, .event = FaultEvent{1 << 16, SIGTERM, true}}, 128 + SIGTERM, "",
         OutputIs::Unchecked, ""},
        {"batch --json ended by a second SIGINT while its reader has stopped",
         {.args = {"--batch", "--json"}, .input = endless, .event = FaultEvent{1 << 16, SIGINT, true}},
         128 + SIGINT, "", OutputIs::Unchecked, ""},
    };
#ifndef __SANITIZE_ADDRESS__  // the address sanitizer needs more address space than any limit
    // A line far larger than memory allows after good lines: the earlier
    // answers are written, the line is answered, the stream goes on.
    cases.push_back({"batch with a line larger than memory",
                     {.args = {"--batch"},
                      .input = {{kLine, 1000}, {"7", std::uint64_t{256} << 20}, {"\n11\t1\t4\t3\n"}},
                      .addressSpaceKiB = 100000},
                     0, "", OutputIs::Exactly,
                     Repeated(kAnswer, 1000) + "Error\tline too long to hold in memory\nConverted\t9.843E+0\n"});
#endif
    return cases;
}

void ExpectHolds(const FaultCase& c) {
    SCOPED_TRACE(c.name);
    const FaultRun run = RunWithFaults(kProgram, c.setting);
    ASSERT_FALSE(run.timedOut) << "still running at the deadline";
    EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
    if (c.errHolds.empty()) {
        EXPECT_EQ(run.err, "");
    } else {
        EXPECT_NE(run.err.find(c.errHolds), std::string::npos) << run.err;
    }
    switch (c.outputIs) {
        case OutputIs::Unchecked:
            break;
        case OutputIs::Exactly:
            EXPECT_TRUE(run.out == c.out) << run.out.size() << " bytes, ending " << run.out.substr(run.out.size() - std::min<std::size_t>(run.out.size(), 80));
            break;
        case OutputIs::WholeAnswers:
            EXPECT_TRUE(IsRepetitionOf(run.out, c.out))
                << run.out.size() << " bytes, ending " << run.out.substr(run.out.size() - std::min<std::size_t>(run.out.size(), 40));
            break;
    }
}

TEST(CliFaultTest, BatchHoldsWhereItsSurroundingsFail) {
    for (const FaultCase& c : BatchCases()) ExpectHolds(c);
}

}  // namespace
