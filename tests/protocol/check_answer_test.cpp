#include "protocol/check_answer.h"

#include <gtest/gtest.h>

namespace tabulon {
namespace {

TEST(ExtractTag, TakesTheTextBetweenExactLowerCaseTags) {
    const struct {
        const char* line;
        const char* name;
        const char* text;
    } cases[] = {
        {"<version>3.4</version>", "version", "3.4"},
        {"<version>3.4</version>", "VERSION", "3.4"},
        {"<url>https://x/?a=<b></url>", "Url", "https://x/?a=<b>"},
        {"<version></version>", "version", ""},
        {"<VERSION>3.4</VERSION>", "version", ""},
        {" <version>3.4</version>", "version", ""},
        {"<version>3.4</version> ", "version", ""},
        {"<version>3.4", "version", ""},
        {"<result>1</result>", "version", ""},
        {"<version>", "version", ""},
        {"", "version", ""},
        {"<>x</>", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ExtractTag(c.line, c.name), c.text) << c.line << " / " << c.name;
    }
}

TEST(ReadCheckAnswer, ReadsTheFieldsFromTheirLines) {
    const CheckAnswer answer = ReadCheckAnswer(
        "<version>3.4</version>\r\n<url>https://x/</url>\n<date>d</date>\r<result>0</result>\r\n"
        "<size>1</size>\r\n<important>Read me</important>\r\n<extra>e</extra>");
    EXPECT_FALSE(answer.beginsWithError);
    EXPECT_EQ(answer.version, "3.4");
    EXPECT_EQ(answer.url, "https://x/");
    EXPECT_EQ(answer.result, "0");
    EXPECT_EQ(answer.important, "Read me");
}

TEST(ReadCheckAnswer, MissingLinesGiveEmptyFieldsAndOnlyCapitalErrorCounts) {
    const struct {
        const char* text;
        bool beginsWithError;
        const char* version;
        const char* result;
    } cases[] = {
        {"", false, "", ""},
        {"<version>3.4</version>", false, "3.4", ""},
        {"ERROR", true, "", ""},
        {"ERRORS\r\n\r\n\r\n<result>1</result>", true, "", "1"},
        {"error\r\n\r\n\r\n<result>1</result>", false, "", "1"},
        {"\r\n\r\n\r\n<result>1</result>", false, "", "1"},
        // A carriage return after a line feed starts a line of its own.
        {"<version>1</version>\n\r\n\r<result>1</result>", false, "1", "1"},
    };
    for (const auto& c : cases) {
        const CheckAnswer answer = ReadCheckAnswer(c.text);
        EXPECT_EQ(answer.beginsWithError, c.beginsWithError) << c.text;
        EXPECT_EQ(answer.version, c.version) << c.text;
        EXPECT_EQ(answer.result, c.result) << c.text;
        EXPECT_EQ(answer.important, "") << c.text;
    }
}

TEST(WriteCheckAnswer, GivesSixLinesThatTheReaderTakesBack) {
    const std::string answer = writeCheckAnswer(AnnouncedRelease{
        .version = "3.4", .url = "https://x/?a=<b>", .date = "2026-12-16", .important = "Read"});
    EXPECT_EQ(answer, "<version>3.4</version>\r\n<url>https://x/?a=<b></url>\r\n"
                      "<date>2026-12-16</date>\r\n<result>1</result>\r\n<size></size>\r\n"
                      "<important>Read</important>\r\n");
    const CheckAnswer read = ReadCheckAnswer(answer);
    EXPECT_FALSE(read.beginsWithError);
    EXPECT_EQ(read.version, "3.4");
    EXPECT_EQ(read.url, "https://x/?a=<b>");
    EXPECT_EQ(read.result, "1");
    EXPECT_EQ(read.important, "Read");

    EXPECT_EQ(errorAnswer("no version"), "ERROR: no version\r\n");
    EXPECT_TRUE(ReadCheckAnswer(errorAnswer("no version")).beginsWithError);
}

} // namespace
} // namespace tabulon
