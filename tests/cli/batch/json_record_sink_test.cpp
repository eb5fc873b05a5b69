// The JSON batch's records, written as the answers stream through a buffer
// of fixed size, against the same records built whole by nlohmann::json:
// byte for byte, for answers of random bytes (tabs, quotes, backslashes,
// control characters, UTF-8 well and ill formed) cut into random pieces,
// through buffers far smaller than a record.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "cli/batch/json_batch.h"
#include "cli/io/string_stream.h"

namespace {

using quantivo::cli::JsonRecordSink;
using quantivo::cli::StringSink;

// The record as the converter has always built it.
std::string ReferenceRecord(std::string_view answer) {
    const std::size_t tab = answer.find('\t');
    const std::string_view status = answer.substr(0, tab);
    nlohmann::ordered_json record = {{"schema_version", 2}, {"status", status}};
    if (tab != std::string_view::npos) record[status == "Converted" ? "result" : "message"] = answer.substr(tab + 1);
    return record.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

// Bytes chosen to meet every branch: plain text, the escaped characters,
// UTF-8 leads and continuations of every range, bytes that are no UTF-8.
std::string RandomAnswer(std::mt19937& random) {
    static const std::string kStatuses[] = {"Converted", "Convert", "Converted2", "Error", "", "NoCell", "Conv\xC3\xA9"};
    static const std::string kBytes[] = {
        "a", "7", " ", "\t", "\"", "\\", "/", "\x01", "\x08", "\x0C", "\r", "\x1B", "\x7F",
        "\xC3\xA9", "\xE2\x82\xAC", "\xF0\x9F\x98\x80", "\xC3", "\xE2\x82", "\xF0\x9F\x98", "\x80", "\xBF",
        "\xC0\xAF", "\xC1", "\xE0\x80\xAF", "\xE0\xA0\x80", "\xED\xA0\x80", "\xED\x9F\xBF", "\xF0\x8F\xBF\xBF",
        "\xF4\x8F\xBF\xBF", "\xF4\x90\x80\x80", "\xF5", "\xFF", "\xFE",
    };
    std::uniform_int_distribution<std::size_t> status(0, std::size(kStatuses) - 1);
    std::uniform_int_distribution<std::size_t> byte(0, std::size(kBytes) - 1);
    std::uniform_int_distribution<int> length(0, 40);
    std::string answer = kStatuses[status(random)];
    if (random() % 8 != 0) answer += '\t';
    for (int i = length(random); i > 0; --i) answer += kBytes[byte(random)];
    return answer;
}

TEST(JsonRecordSinkTest, StreamedRecordsEqualWholeOnes) {
    std::mt19937 random(20261225);
    for (const std::size_t bufferSize : {std::size_t{1}, std::size_t{17}, std::size_t{64}, std::size_t{1} << 16}) {
        SCOPED_TRACE(bufferSize);
        std::string answers, expected;
        for (int i = 0; i < 2000; ++i) {
            const std::string answer = RandomAnswer(random);
            answers += answer + "\n";
            expected += ReferenceRecord(answer);
        }
        StringSink strings;
        JsonRecordSink records(strings, bufferSize);
        // Writes of up to eight pieces of random sizes, as the batch makes
        // them, cutting lines and UTF-8 sequences anywhere.
        std::string_view rest = answers;
        while (!rest.empty()) {
            std::vector<std::string_view> pieces;
            for (std::size_t n = 1 + random() % 8; n > 0 && !rest.empty(); --n) {
                const std::size_t size = std::min<std::size_t>(rest.size(), random() % 90);
                pieces.push_back(rest.substr(0, size));
                rest.remove_prefix(size);
            }
            ASSERT_TRUE(records.Write(pieces));
        }
        EXPECT_TRUE(strings.Text() == expected) << strings.Text().substr(0, 300) << "\n" << expected.substr(0, 300);
    }
}

// Whole answers in, whole records out: a record that fits in the buffer
// never reaches the next sink in parts.
TEST(JsonRecordSinkTest, RecordsThatFitArriveWhole) {
    StringSink strings;
    JsonRecordSink records(strings, 128);
    const std::string_view answers[] = {"Converted\t6.562E+0\n", "BadNumber\nEmptyText\n", "Error\tline too long to hold in memory\n"};
    for (int round = 0; round < 50; ++round) {
        for (const std::string_view answer : answers) ASSERT_TRUE(records.Write(std::span(&answer, 1)));
    }
    EXPECT_TRUE(strings.WholeLines());
    EXPECT_EQ(strings.Text().substr(0, 62), "{\"schema_version\":2,\"status\":\"Converted\",\"result\":\"6.562E+0\"}\n");
}

// The first failed write fails this write and every later one, with its
// errno, and nothing more is passed on.
TEST(JsonRecordSinkTest, AFailedWriteStopsTheRecords) {
    StringSink strings(2);
    JsonRecordSink records(strings, 64);
    const std::string_view answer = "Converted\t6.562E+0\n";
    EXPECT_TRUE(records.Write(std::span(&answer, 1)));
    errno = 0;
    EXPECT_FALSE(records.Write(std::span(&answer, 1)));
    EXPECT_EQ(errno, EIO);
    EXPECT_FALSE(records.Write(std::span(&answer, 1)));
    EXPECT_EQ(strings.Text(), "{\"schema_version\":2,\"status\":\"Converted\",\"result\":\"6.562E+0\"}\n");
}

}  // namespace
