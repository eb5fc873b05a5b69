// The quoting of typed texts in messages, read back by bash: for random
// texts of every kind of byte, the quoted form holds no byte that a
// terminal acts on, and the shell turns it back into the text itself.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "cli/text/shell_quote.h"
#include "tests/cli/run_program.h"

namespace {

using quantivo::cli::ShellQuoted;

std::string RandomText(std::mt19937& random) {
    static const std::string kPieces[] = {
        "a", "Z", "7", " ", "'", "\"", "\\", "$", "!", "`", "#", "~", "{", "}", "?", "*", "[", "]", "@", "%", "=",
        "\t", "\n", "\r", "\a", "\b", "\f", "\v", "\x01", "\x1B", "\x7F", "\xC3\xA9", "\xC2\xB5", "\xE2\x84\xA6",
        "\xC2\x9B", "\xE2\x80\xAE", "\xE2\x80\x8B", "\xEF\xBB\xBF", "\xC3", "\x80", "\xFF", "\xED\xA0\x80",
    };
    std::uniform_int_distribution<std::size_t> piece(0, std::size(kPieces) - 1);
    std::string text;
    for (int i = static_cast<int>(random() % 7); i > 0; --i) text += kPieces[piece(random)];
    return text;
}

bool IsTerminalSafe(const std::string& text) {
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) return false;
    }
    for (const char* sequence : {"\xC2\x9B", "\xE2\x80\xAE", "\xE2\x80\x8B", "\xEF\xBB\xBF"}) {
        if (text.find(sequence) != std::string::npos) return false;
    }
    return true;
}

TEST(ShellQuoteTest, BashReadsTheQuotedFormBackAsTheText) {
    std::mt19937 random(1225);
    std::vector<std::string> texts = {"", "plain", "it's", "'", "''", "a'b!", "#x", "x#", "{", "{}", "~", "a~"};
    for (int i = 0; i < 3000; ++i) texts.push_back(RandomText(random));
    // One script prints every quoted form's word, each ended by a NUL.
    std::string script;
    for (const std::string& text : texts) {
        const std::string quoted = ShellQuoted(text);
        EXPECT_TRUE(IsTerminalSafe(quoted)) << quoted;
        script += "printf '%s\\0' " + quoted + "\n";
    }
    const ProgramRun run = RunProgram("/bin/bash", {"--norc", "--noprofile"}, script);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::vector<std::string> read;
    for (std::size_t at = 0, end; (end = run.out.find('\0', at)) != std::string::npos; at = end + 1) {
        read.push_back(run.out.substr(at, end - at));
    }
    ASSERT_EQ(read.size(), texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(read[i], texts[i]) << ShellQuoted(texts[i]);
}

TEST(ShellQuoteTest, QuotesAsGnuToolsDo) {
    const std::pair<std::string, std::string> cases[] = {
        {"", "''"},
        {"fot", "'fot'"},
        {"a\x1B[31m", "'a'$'\\033''[31m'"},
        {"\x1B", "''$'\\033'"},
        {"\x1B\x1B", "''$'\\033\\033'"},  // one $'...' for a run of escapes
        {"tab\there", "'tab'$'\\t''here'"},
        {"it's", "\"it's\""},              // only quote-safe characters besides the quote
        {"it's $5", "'it'\\''s $5'"},      // $ is not
        {"x#'", "'x#'\\'''"},              // nor # past the start
        {"#'", "\"#'\""},
        {"\x1B'", "''$'\\033'\\'''"},      // the quote closes the escape
        {"\xC3\xA9t\xC3\xA9", "'\xC3\xA9t\xC3\xA9'"},
        {"\xC3", "''$'\\303'"},            // a cut sequence
        {std::string("a\0b", 3), "'a'$'\\0''b'"},
    };
    for (const auto& [text, quoted] : cases) EXPECT_EQ(ShellQuoted(text), quoted);
}

}  // namespace
