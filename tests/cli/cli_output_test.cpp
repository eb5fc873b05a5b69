// The converter's answers where standard output cannot take them, and
// arguments after `--`.

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include "tests/cli/run_program.h"

namespace {

const std::string kProgram = QUANTIVO_CONVERT_PATH;

TEST(CliOutputTest, AFailedWriteOfAnyOneShotAnswerIsAnError) {
    const std::vector<std::vector<std::string>> forms = {
        {"11", "1", "4", "2"},
        {"--list"},
        {"--help"},
        {"--version"},
        {"--factor", "11", "1", "4"},
    };
    // /dev/full takes no byte; a closed descriptor fails at the final flush.
    const std::pair<OutputTarget, int> targets[] = {{OutputTarget::Full, ENOSPC}, {OutputTarget::Closed, EBADF}};
    for (const auto& args : forms) {
        for (const auto& [target, error] : targets) {
            const ProgramRun run = RunProgram(kProgram, args, "", target);
            const std::string where = args[0] + (target == OutputTarget::Full ? " >/dev/full" : " >&-");
            EXPECT_EQ(run.exitCode, 4) << where;
            EXPECT_EQ(run.err, std::string("quantivo-convert: write error: ") + std::strerror(error) + "\n") << where;
        }
    }
}

// As gnulib's close_stream has it: a standard output closed before the
// start is no failure while nothing had to be written to it; anything
// written and lost is.
TEST(CliOutputTest, AClosedOutputFailsOnlyWhenSomethingWasWritten) {
    const struct {
        std::vector<std::string> args;
        std::string input;
        int exitCode;
        std::string err;
    } cases[] = {
        {{"--batch"}, "", 0, ""},
        {{"--batch", "--json"}, "", 0, ""},
        {{"--batch"}, "11\t1\t4\t2\n", 4, std::string("quantivo-convert: writing the output: ") + std::strerror(EBADF) + "\n"},
        {{"--batch", "--json"}, "\n", 4, std::string("quantivo-convert: writing the output: ") + std::strerror(EBADF) + "\n"},
    };
    for (const auto& c : cases) {
        const ProgramRun run = RunProgram(kProgram, c.args, c.input, OutputTarget::Closed);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.args.back() << " with input [" << c.input << "]";
        EXPECT_EQ(run.err, c.err) << c.args.back() << " with input [" << c.input << "]";
    }
}

TEST(CliOutputTest, DoubleDashEndsTheOptions) {
    const struct {
        std::vector<std::string> args;
        std::string out;
        int exitCode;
    } cases[] = {
        // The text after `--` reaches the conversion, which refuses it.
        {{"--", "11", "1", "1", "--separator"}, "", 1},
        {{"22", "0", "1", "--", "--help"}, "", 1},
        {{"--separator", ",", "--", "22", "0", "1", "37,5"}, "99,5\n", 0},
        {{"--", "22", "0", "1", "--", "1"}, "", 2},  // a second `--` is an operand
    };
    for (const auto& c : cases) {
        const ProgramRun run = RunProgram(kProgram, c.args);
        EXPECT_EQ(run.out, c.out) << c.args[0] << " " << c.args[4];
        EXPECT_EQ(run.exitCode, c.exitCode) << c.args[0] << " " << c.args[4] << ": " << run.err;
    }
}

}  // namespace
