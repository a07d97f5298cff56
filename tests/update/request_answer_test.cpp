/*
 * Pins the text protocol of the update check from both ends. The request half builds an address
 * and a list of "name=value" lines from fixed inputs and a fake system identity, so each line can
 * be compared exactly. The answer half takes single tags apart with ExtractTag and then whole
 * answers with ReadCheckAnswer, mostly through tables of input and expected fields.
 */
#include "check_fakes.h"
#include "update/check_answer.h"
#include "update/check_request.h"

#include <gtest/gtest.h>

namespace tabulon {
namespace {

TEST(CheckRequest, TheServiceLivesOnTheMakersHost) {
    EXPECT_EQ(CheckAddress("www.brellax.example"), "www.brellax.example/php/check2.php");
    EXPECT_EQ(CheckAddress("127.0.0.1:8080"), "127.0.0.1:8080/php/check2.php");
}

TEST(CheckRequest, LinesComeInTheServicesOrderWithAnEmptyIdentifierKept) {
    test::FakeSystemIdentity system;
    system.locale = "xx";
    // The last input, 10000, appears in none of the expected lines; the count at the end of
    // "howmany=" is the separate argument 42.
    const CheckInputs inputs{"BRELLAX - Tabulon", "3.3", "host/php/check2.php", 10000};
    const CheckFields fields = BuildCheckFields(inputs, system, "", 42);
    EXPECT_EQ(fields.lines,
              (std::vector<std::string>{"cmd=check", "appname=BRELLAX - Tabulon", "version=3.3",
                                        "os=" + system.os, "local=xx", "guid=", "howmany=42"}));
    EXPECT_TRUE(fields.entries.empty());
}

TEST(CheckRequest, ALocaleThatCantBeMadeIsLeftOutAndNamed) {
    test::FakeSystemIdentity system;
    system.localeFails = true;
    // A failing locale drops the whole "local=" line, unlike the empty identifier above, which
    // keeps its "guid=" line. The failure is reported through entries, and the other lines keep
    // their order.
    const CheckFields fields = BuildCheckFields({"A - B", "1.0", "h", 10000}, system, "g", 1);
    EXPECT_EQ(fields.lines, (std::vector<std::string>{"cmd=check", "appname=A - B", "version=1.0",
                                                      "os=" + system.os, "guid=g", "howmany=1"}));
    EXPECT_EQ(fields.entries, std::vector<std::string>{"Error: LocaleName2 problem!"});
}

TEST(ExtractTag, TakesTheTextBetweenExactLowerCaseTags) {
    // The name is matched in any case but the line is not: "VERSION" finds <version>, yet a line
    // written <VERSION> gives nothing. The opening tag must begin the line and the closing tag
    // must end it, so one blank on either side is enough to give an empty text. What stands
    // between is taken as it is, which is why "<b>" survives in the address.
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
    // The line ends are mixed on purpose: CR LF, LF alone and CR alone each end one line. The
    // date, size and extra lines have no check of their own here.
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
    // In each case with a result it stands on the fourth line, so the empty lines matter. In the
    // last case LF ends the first line, CR LF the second and the lone CR the third. "ERRORS" still
    // counts as an error because just the beginning is compared.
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

} // namespace
} // namespace tabulon
