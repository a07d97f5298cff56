#include "service/admin.h"

#include <gtest/gtest.h>
#include <sstream>

namespace tabulon::service {
namespace {

// 2026-12-16T12:00:00Z.
constexpr std::int64_t kNoon = 1797422400;

const std::vector<FeedbackRow> kHostileRows = {
    {7,
     {kNoon, "127.0.0.1", "BRELLAX - Tabulon", "3.3",
      "I like it!\r=HYPERLINK(\"http://x\")\r\nbell\x07 esc\x1b[2J c1\xC2\x9B end", ""}},
    {8, {kNoon + 1, "::1", "A, \"B\"", "3.3", "-2+3\tline\xE2\x80\xA8sep", "@me"}},
};

TEST(ServiceAdminOutput, ListingShowsNoControlCharacter) {
    std::ostringstream out;
    writeListing(out, kHostileRows);
    EXPECT_EQ(out.str(), "#7  2026-12-16T12:00:00Z  127.0.0.1  BRELLAX - Tabulon 3.3\n"
                         "    I like it!\n"
                         "    =HYPERLINK(\"http://x\")\n"
                         "    bell\\x07 esc\\x1B[2J c1\\u009B end\n"
                         "\n"
                         "#8  2026-12-16T12:00:01Z  ::1  A, \"B\" 3.3  <@me>\n"
                         "    -2+3\\tline\xE2\x80\xA8sep\n"
                         "\n");
}

TEST(ServiceAdminOutput, CsvQuotesEveryFieldAndDefusesFormulas) {
    std::ostringstream out;
    writeCsvHeader(out);
    writeCsvRows(out, kHostileRows);
    EXPECT_EQ(
        out.str(),
        "id,received_at,machine,app_name,version,email,message\r\n"
        "7,2026-12-16T12:00:00Z,\"127.0.0.1\",\"BRELLAX - Tabulon\",\"3.3\",\"\","
        "\"I like it!\r=HYPERLINK(\"\"http://x\"\")\r\nbell\x07 esc\x1b[2J c1\xC2\x9B end\"\r\n"
        "8,2026-12-16T12:00:01Z,\"::1\",\"A, \"\"B\"\"\",\"3.3\",\"'@me\","
        "\"'-2+3\tline\xE2\x80\xA8sep\"\r\n");
}

TEST(ServiceAdminOutput, JsonEscapesWhatItMust) {
    std::ostringstream out;
    writeJsonOpening(out);
    writeJsonRows(out, std::span(kHostileRows).first(1), true);
    writeJsonRows(out, std::span(kHostileRows).subspan(1), false);
    writeJsonClosing(out);
    EXPECT_EQ(out.str(),
              "[\n"
              "{\"id\": 7, \"received_at\": \"2026-12-16T12:00:00Z\", \"machine\": \"127.0.0.1\", "
              "\"app_name\": \"BRELLAX - Tabulon\", \"version\": \"3.3\", \"email\": \"\", "
              "\"message\": \"I like it!\\r=HYPERLINK(\\\"http://x\\\")\\r\\nbell\\u0007 "
              "esc\\u001B[2J c1\xC2\x9B end\"},\n"
              "{\"id\": 8, \"received_at\": \"2026-12-16T12:00:01Z\", \"machine\": \"::1\", "
              "\"app_name\": \"A, \\\"B\\\"\", \"version\": \"3.3\", \"email\": \"@me\", "
              "\"message\": \"-2+3\\tline\\u2028sep\"}\n"
              "]\n");
}

// A store may hold rows from before the service checked every text.
TEST(ServiceAdminOutput, JsonIsValidUtf8WhateverTheRowsHold) {
    const std::vector<FeedbackRow> rows = {
        {9, {kNoon, "\xFF\xFE", "A", "3.3", "ok\xC3(\xC3\xA7\xE2\x82", ""}}};
    std::ostringstream out;
    writeJsonRows(out, rows, true);
    EXPECT_EQ(out.str(),
              "\n{\"id\": 9, \"received_at\": \"2026-12-16T12:00:00Z\", "
              "\"machine\": \"\\uFFFD\\uFFFD\", \"app_name\": \"A\", \"version\": \"3.3\", "
              "\"email\": \"\", \"message\": \"ok\\uFFFD(\xC3\xA7\\uFFFD\\uFFFD\"}");
}

TEST(ServiceAdminOutput, JsonOfNoRowsIsAnEmptyArray) {
    std::ostringstream out;
    writeJsonOpening(out);
    writeJsonClosing(out);
    EXPECT_EQ(out.str(), "[\n]\n");
}

} // namespace
} // namespace tabulon::service
