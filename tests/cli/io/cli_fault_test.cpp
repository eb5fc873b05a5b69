// The command-line converter where its surroundings fail: output that
// cannot be written, signals, memory limits, input that trickles in. Each
// case says what must then hold of the output, the messages and the exit
// status.

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>

#include "tests/cli/io/fault_run.h"

namespace {

const std::string kProgram = QUANTIVO_CONVERT_PATH;

const std::string kLine = "11\t1\t4\t2\n";
const std::string kAnswer = "Converted\t6.562E+0\n";
const std::string kJsonAnswer = "{\"schema_version\":2,\"status\":\"Converted\",\"result\":\"6.562E+0\"}\n";

enum class OutputIs {
    Unchecked,
    Exactly,       // `out`
    WholeAnswers,  // `out` repeated, at least once: nothing cut
    WholeLinesOf   // the first lines of `out`, none cut, perhaps none
};

struct FaultCase {
    const char* name;
    FaultSetting setting;
    int exitCode;
    std::string errHolds;  // "": standard error stays empty
    OutputIs outputIs;
    std::string out;
    // What an output file held before the program ran, and must still
    // hold in front of what it wrote.
    std::string before = "";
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
    cases.push_back({"batch --json with a line larger than memory",
                     {.args = {"--batch", "--json"},
                      .input = {{kLine, 1000}, {"7", std::uint64_t{256} << 20}, {"\n11\t1\t4\t3\n"}},
                      .addressSpaceKiB = 100000},
                     0, "", OutputIs::Exactly,
                     Repeated(kJsonAnswer, 1000) +
                         "{\"schema_version\":2,\"status\":\"Error\",\"message\":\"line too long to hold in memory\"}\n"
                         "{\"schema_version\":2,\"status\":\"Converted\",\"result\":\"9.843E+0\"}\n"});
    // A 40 MB identity line that the text batch holds under this limit:
    // the JSON batch holds it too, rather than losing the rest.
    const std::string digits = std::string(std::size_t{40} << 20, '0') + "7";
    const std::vector<InputPart> longLine = {{kLine, 1000}, {"11\t1\t1\t"}, {"0", std::uint64_t{40} << 20}, {"7\n"}, {kLine, 1000}};
    cases.push_back({"batch with a 40 MB line under a 300 MB limit",
                     {.args = {"--batch"}, .input = longLine, .addressSpaceKiB = 307200}, 0, "", OutputIs::Exactly,
                     Repeated(kAnswer, 1000) + "Converted\t" + digits + "\n" + Repeated(kAnswer, 1000)});
    cases.push_back({"batch --json with a 40 MB line under a 300 MB limit",
                     {.args = {"--batch", "--json"}, .input = longLine, .addressSpaceKiB = 307200}, 0, "",
                     OutputIs::Exactly,
                     Repeated(kJsonAnswer, 1000) + "{\"schema_version\":2,\"status\":\"Converted\",\"result\":\"" + digits + "\"}\n" +
                         Repeated(kJsonAnswer, 1000)});
#endif
    return cases;
}

std::string FullOutput(const std::vector<std::string>& args) {
    const FaultRun run = RunWithFaults(kProgram, {.args = args});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return run.out;
}

// A file that reaches its size limit mid-line keeps whole lines: the line
// is cut back to where it began, behind whatever the file held before,
// and the program reports the failure, or ends by SIGXFSZ where that is
// not ignored.
std::vector<FaultCase> FileSizeCases() {
    const std::vector<InputPart> thousand = {{kLine, 1000}};
    const std::string tooLarge = std::strerror(EFBIG);
    const int bySigxfsz = 128 + SIGXFSZ;
    // An answer longer than a write: the batch's block, the JSON buffer.
    const std::vector<InputPart> longAnswer = {{kLine, 10}, {"11\t1\t1\t"}, {"0", std::uint64_t{2} << 20}, {"7\n"}, {kLine, 10}};
    const std::vector<InputPart> longRecord = {{kLine, 10}, {"11\t1\t1\t"}, {"0", 200000}, {"7\n"}, {kLine, 10}};
    return {
        {"batch into a file at its size limit, SIGXFSZ ignored",
         {.args = {"--batch"}, .input = thousand, .output = FaultOutput::File, .ignoreSigxfsz = true, .fileSizeBytes = 1000},
         4, "writing the output: " + tooLarge, OutputIs::WholeAnswers, kAnswer},
        {"batch into a file at its size limit",
         {.args = {"--batch"}, .input = thousand, .output = FaultOutput::File, .fileSizeBytes = 1000},
         bySigxfsz, "", OutputIs::WholeAnswers, kAnswer},
        {"batch appending to a file at its size limit",
         {.args = {"--batch"}, .input = thousand, .output = FaultOutput::File, .ignoreSigxfsz = true,
          .fileSizeBytes = 1000, .file = {"header\n", true}},
         4, tooLarge, OutputIs::WholeAnswers, kAnswer, "header\n"},
        {"batch behind an earlier command's output, at the size limit",
         {.args = {"--batch"}, .input = thousand, .output = FaultOutput::File, .fileSizeBytes = 1000,
          .file = {"header\n", false}},
         bySigxfsz, "", OutputIs::WholeAnswers, kAnswer, "header\n"},
        {"batch with an answer longer than its block, at the size limit",
         {.args = {"--batch"}, .input = longAnswer, .output = FaultOutput::File, .fileSizeBytes = 1 << 20},
         bySigxfsz, "", OutputIs::Exactly, Repeated(kAnswer, 10)},
        {"batch --json into a file at its size limit, SIGXFSZ ignored",
         {.args = {"--batch", "--json"}, .input = thousand, .output = FaultOutput::File, .ignoreSigxfsz = true,
          .fileSizeBytes = 1000},
         4, tooLarge, OutputIs::WholeAnswers, kJsonAnswer},
        {"batch --json with a record longer than its buffer, at the size limit",
         {.args = {"--batch", "--json"}, .input = longRecord, .output = FaultOutput::File, .fileSizeBytes = 150000},
         bySigxfsz, "", OutputIs::Exactly, Repeated(kJsonAnswer, 10)},
        {"batch --json with a record longer than its buffer, at the size limit, SIGXFSZ ignored",
         {.args = {"--batch", "--json"}, .input = longRecord, .output = FaultOutput::File, .ignoreSigxfsz = true,
          .fileSizeBytes = 150000},
         4, tooLarge, OutputIs::Exactly, Repeated(kJsonAnswer, 10)},
        // A one-shot answer installs no signal handlers unless its write
        // comes back short: at the limit, as for the batch.
        {"one-shot answer cut by the size limit",
         {.args = {"m", "ft", "2"}, .output = FaultOutput::File, .fileSizeBytes = 7, .file = {"hdr\n", true}},
         bySigxfsz, "", OutputIs::Exactly, "", "hdr\n"},
        {"one-shot answer cut by the size limit, SIGXFSZ ignored",
         {.args = {"m", "ft", "2"}, .output = FaultOutput::File, .ignoreSigxfsz = true, .fileSizeBytes = 7,
          .file = {"hdr\n", true}},
         4, tooLarge, OutputIs::Exactly, "", "hdr\n"},
        {"one-shot answer longer than a pipe's atomic write, at the size limit",
         {.args = {"11", "1", "1", std::string(100000, '0') + "7"}, .output = FaultOutput::File, .fileSizeBytes = 50000},
         bySigxfsz, "", OutputIs::Exactly, ""},
        {"--list into a file at its size limit",
         {.args = {"--list"}, .output = FaultOutput::File, .fileSizeBytes = 1000}, bySigxfsz, "",
         OutputIs::WholeLinesOf, FullOutput({"--list"})},
        {"--list into a file at its size limit, SIGXFSZ ignored",
         {.args = {"--list"}, .output = FaultOutput::File, .ignoreSigxfsz = true, .fileSizeBytes = 1000}, 4,
         "write error: " + tooLarge, OutputIs::WholeLinesOf, FullOutput({"--list"})},
        {"--list --json, one line, into a file at its size limit",
         {.args = {"--list", "--json"}, .output = FaultOutput::File, .ignoreSigxfsz = true, .fileSizeBytes = 1000,
          .file = {"header\n", true}},
         4, tooLarge, OutputIs::Exactly, "", "header\n"},
    };
}

bool IsWholeLinesOf(const std::string& part, const std::string& all) {
    return all.starts_with(part) && (part.empty() || part.back() == '\n');
}

void ExpectHolds(const FaultCase& c) {
    SCOPED_TRACE(c.name);
    FaultRun run = RunWithFaults(kProgram, c.setting);
    ASSERT_TRUE(run.out.starts_with(c.before)) << run.out.substr(0, 80);
    run.out.erase(0, c.before.size());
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
        case OutputIs::WholeLinesOf:
            EXPECT_TRUE(IsWholeLinesOf(run.out, c.out))
                << run.out.size() << " bytes, ending " << run.out.substr(run.out.size() - std::min<std::size_t>(run.out.size(), 40));
            break;
    }
}

TEST(CliFaultTest, BatchHoldsWhereItsSurroundingsFail) {
    for (const FaultCase& c : BatchCases()) ExpectHolds(c);
}

TEST(CliFaultTest, AFileAtItsSizeLimitKeepsWholeLines) {
    for (const FaultCase& c : FileSizeCases()) ExpectHolds(c);
}

#ifndef __SANITIZE_ADDRESS__
// What a batch run answered under a memory limit.
struct LimitedBatch {
    int exitCode;
    std::size_t answers;
    bool heldTheLongLine;  // answered it in full rather than as too long
};

LimitedBatch RunLimited(bool json, const std::vector<InputPart>& input, std::size_t kib) {
    std::vector<std::string> args = {"--batch"};
    if (json) args.push_back("--json");
    const FaultRun run = RunWithFaults(kProgram, {.args = args, .input = input, .addressSpaceKiB = kib});
    EXPECT_FALSE(run.timedOut);
    std::size_t answers = 0, longest = 0;
    for (std::size_t at = 0, end; (end = run.out.find('\n', at)) != std::string::npos; at = end + 1) {
        ++answers;
        longest = std::max(longest, end - at);
    }
    return {run.exitCode, answers, longest > 1000};
}

// The smallest limit in KiB (to `step`) at which `holds` holds of the text
// batch, which needs more memory for more.
template <typename Holds>
std::size_t TextThreshold(const std::vector<InputPart>& input, Holds holds, std::size_t step) {
    std::size_t low = 1024, high = 65536;  // fails at low, holds at high
    while (high - low > step) {
        const std::size_t middle = (low + high) / 2;
        (holds(RunLimited(false, input, middle)) ? high : low) = middle;
    }
    return high;
}

// Near the limits where the text batch starts and where it begins to hold
// a long line, page by page: the JSON batch answers every line as the text
// batch does, so its buffer costs no memory the text batch would have had.
TEST(CliFaultTest, UnderEveryMemoryLimitJsonAnswersAsTextDoes) {
    const std::vector<InputPart> input = {{kLine, 100}, {"11\t1\t1\t"}, {"0", std::uint64_t{2} << 20}, {"7\n"}, {kLine, 100}};
    const std::size_t starts = TextThreshold(input, [](const LimitedBatch& b) { return b.exitCode == 0; }, 16);
    const std::size_t holds = TextThreshold(input, [](const LimitedBatch& b) { return b.heldTheLongLine; }, 16);
    ASSERT_LT(starts, holds);
    for (const std::size_t threshold : {starts, holds}) {
        for (std::size_t kib = threshold - 48; kib <= threshold + 48; kib += 4) {
            SCOPED_TRACE(std::to_string(kib) + " KiB");
            const LimitedBatch text = RunLimited(false, input, kib);
            const LimitedBatch json = RunLimited(true, input, kib);
            EXPECT_EQ(json.exitCode, text.exitCode);
            EXPECT_EQ(json.answers, text.answers);
            EXPECT_EQ(json.heldTheLongLine, text.heldTheLongLine);
        }
    }
}

// The lowest address-space limit, in steps of 64 KiB, under which the
// program converts a short number: below it the kernel or the loader may
// fail the start itself (status 127, or a SIGSEGV while the new image is
// mapped), which says nothing about the program.
std::size_t LowestLimitThatStarts(const std::vector<std::string>& args) {
    for (std::size_t kib = 1024; kib <= 16384; kib += 64) {
        if (RunWithFaults(kProgram, {.args = args, .addressSpaceKiB = kib}).exitCode == 0) return kib;
    }
    return 0;
}

// Under every address-space limit from the lowest that starts the program
// to one that lets it answer, a one-shot conversion of a long number (which
// it copies) either answers or says that memory ran out, with status 4;
// it never aborts.
TEST(CliFaultTest, AOneShotOutOfMemorySaysSoWithStatus4) {
    const std::string number = std::string(120000, '0') + "7";
    bool ranOut = false;
    bool answered = false;
    for (const bool json : {false, true}) {
        std::vector<std::string> args = {"11", "1", "1", number};
        if (json) args.insert(args.begin(), "--json");
        std::vector<std::string> shortArgs = args;
        shortArgs.back() = "7";
        const std::size_t lowest = LowestLimitThatStarts(shortArgs);
        ASSERT_NE(lowest, 0u) << "no limit let a short conversion answer";
        for (std::size_t kib = lowest; kib <= 16384 && !answered; kib += 64) {
            SCOPED_TRACE(std::to_string(kib) + " KiB" + (json ? ", --json" : ""));
            const FaultRun run = RunWithFaults(kProgram, {.args = args, .addressSpaceKiB = kib});
            ASSERT_FALSE(run.timedOut);
            // The long argument itself can leave the loader too little room.
            if (run.exitCode == 127 || run.exitCode == 126) continue;
            if (run.exitCode == 4) {
                EXPECT_EQ(run.err, "quantivo-convert: out of memory\n");
                EXPECT_EQ(run.out, "");
                ranOut = true;
                continue;
            }
            ASSERT_EQ(run.exitCode, 0) << run.err.substr(0, 200);
            EXPECT_EQ(run.err, "");
            if (!json) {
                EXPECT_TRUE(run.out == number + "\n");
            }
            answered = true;
        }
        EXPECT_TRUE(ranOut) << "no limit made memory run out";
        EXPECT_TRUE(answered) << "no limit let it answer";
        ranOut = answered = false;
    }
}
#endif

}  // namespace
