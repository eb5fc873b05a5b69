// Texts typed on the command line come back in messages quoted as GNU
// tools quote them: printable text in single quotes as always, and every
// byte that a terminal would act on (escape sequences, control and format
// characters, bytes that are no UTF-8) as a $'...' escape, so that no
// argument can reach the terminal's controls through a message.

#include <gtest/gtest.h>

#include "tests/cli/run_program.h"

namespace {

const std::string kProgram = QUANTIVO_CONVERT_PATH;

struct QuotingCase {
    std::vector<std::string> args;
    std::string quoted;  // how the message names the argument at fault
    int exitCode;
};

// No byte that a terminal acts on: C0 controls but the line feed, DEL,
// C1 controls (in UTF-8 and as bare bytes) and the bidirectional override.
bool IsTerminalSafe(const std::string& text) {
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte < 0x20 && byte != '\n') || byte == 0x7F || byte == 0x9B) return false;
    }
    return text.find("\xC2\x9B") == std::string::npos && text.find("\xE2\x80\xAE") == std::string::npos;
}

TEST(CliMessageQuotingTest, MessagesQuoteArgumentsInTheShellEscapeStyle) {
    const QuotingCase cases[] = {
        // Printable text reads as before.
        {{"--list", "99"}, "'99'", 2},
        {{"Length", "Meter", "Fot", "2"}, "'Fot'", 2},
        {{"f\xC3\xA9", "ft", "1"}, "'f\xC3\xA9'", 2},  // UTF-8 is shown
        {{"a b", "ft", "1"}, "'a b'", 2},
        {{"a\\b", "ft", "1"}, "'a\\b'", 2},
        // Escape sequences, wherever the argument stands.
        {{"\x1B[31mred", "ft", "2"}, "''$'\\033''[31mred'", 2},
        {{"Length", "a\x1B[31m", "ft", "2"}, "'a'$'\\033''[31m'", 2},
        {{"11", "1", "4", "\x1B]0;title\a"}, "''$'\\033'']0;title'$'\\a'", 1},
        {{"--list", "x\a"}, "'x'$'\\a'", 2},
        {{"--x\x1B"}, "'--x'$'\\033'", 2},
        {{"--separator=\t"}, "''$'\\t'", 2},
        {{"11", "1", "4", "2", "a\nb"}, "'a'$'\\n''b'", 2},
        {{"m\r"}, "'m'$'\\r'", 2},
        {{"\x1B\x1B", "ft", "1"}, "''$'\\033\\033'", 2},
        {{"a\x7F", "ft", "1"}, "'a'$'\\177'", 2},
        // Bytes that are no UTF-8, C1 controls, a bidirectional override:
        // each byte in octal.
        {{"f\xFF", "ft", "1"}, "'f'$'\\377'", 2},
        {{"\x9B" "31m", "ft", "1"}, "''$'\\233''31m'", 2},
        {{"\xC2\x9B" "31m", "ft", "1"}, "''$'\\302\\233''31m'", 2},
        {{"\xE2\x80\xAE" "tf", "ft", "1"}, "''$'\\342\\200\\256''tf'", 2},
        // A single quote: double quotes where nothing else needs quoting,
        // else closed, escaped and reopened.
        {{"it's", "ft", "1"}, "\"it's\"", 2},
        {{"can't!", "ft", "1"}, "'can'\\''t!'", 2},
        {{"\x1B'", "ft", "1"}, "''$'\\033'\\'''", 2},
    };
    for (const QuotingCase& c : cases) {
        const ProgramRun run = RunProgram(kProgram, c.args);
        const std::string& at = c.quoted;
        EXPECT_EQ(run.exitCode, c.exitCode) << at << ": " << run.err;
        EXPECT_NE(run.err.find(" " + c.quoted), std::string::npos) << at << ": " << run.err;
        EXPECT_TRUE(IsTerminalSafe(run.err)) << at << ": " << run.err;
    }
}

// A refused number is named first, quoted, then the message says why.
TEST(CliMessageQuotingTest, ARefusedNumberIsNamedQuoted) {
    const ProgramRun run = RunProgram(kProgram, {"11", "1", "4", "\x1B[2J"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.starts_with("quantivo-convert: ''$'\\033''[2J' is not a number here")) << run.err;
}

}  // namespace
