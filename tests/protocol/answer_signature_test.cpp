#include "protocol/answer_signature.h"
#include "protocol/base64.h"
#include "protocol/check_answer.h"

#include <gtest/gtest.h>

namespace tabulon {
namespace {

TEST(Base64, RoundTripsEveryLengthAndRefusesAnyOtherText) {
    std::string bytes;
    for (int length = 0; length < 70; ++length) {
        EXPECT_EQ(fromBase64(toBase64(bytes)), bytes) << length;
        bytes += static_cast<char>(length * 37 + 200);
    }
    EXPECT_EQ(toBase64("any carnal pleas"), "YW55IGNhcm5hbCBwbGVhcw==");
    for (const char* text :
         {"YW5", "YW55=", "YW==YW55", "Y===", "YR==", "YW5=a", "YW5\n", "YW5-", "====", "YW5 "}) {
        EXPECT_EQ(fromBase64(text), std::nullopt) << text;
    }
}

const std::string kSixLines = writeCheckAnswer({"3.4", "https://x.example/", "2026-12-16", ""});

TEST(SignedAnswer, CoversTheSixLinesTheVersionThatAskedAndTheExpiry) {
    const std::string signature(kSignatureBytes, '\x5A');
    const std::string answer = kSixLines + signatureLine(1800000000, signature);
    EXPECT_EQ(ReadCheckAnswer(answer).version, "3.4");

    const std::optional<SignedAnswer> read = readSignedAnswer(answer, "3.3");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->signature, signature);
    EXPECT_EQ(read->expiry, 1800000000);
    EXPECT_EQ(read->signedBytes, "tabulon check answer 1\n"
                                 "22:<version>3.4</version>,"
                                 "29:<url>https://x.example/</url>,"
                                 "23:<date>2026-12-16</date>,"
                                 "18:<result>1</result>,"
                                 "13:<size></size>,"
                                 "23:<important></important>,"
                                 "3:3.3,10:1800000000,");
}

TEST(SignedAnswer, ReadsOnlyTheSixLinesAndOneWholeSignatureLine) {
    const std::string line = signatureLine(1800000000, std::string(kSignatureBytes, 'a'));
    const struct {
        const char* what;
        std::string answer;
        bool read;
    } cases[] = {
        {"as the service sends it", kSixLines + line, true},
        {"blank lines after it", kSixLines + line + "\r\n\n", true},
        {"no signature", kSixLines, false},
        {"a line more before it", kSixLines + "\r\n" + line, false},
        {"a line more after it", kSixLines + line + "x\r\n", false},
        {"five lines", kSixLines.substr(kSixLines.find('\n') + 1) + line, false},
        {"a short signature", kSixLines + signatureLine(1800000000, "abc"), false},
        {"no expiry", kSixLines + "<signature> " + line.substr(line.find(' ') + 1), false},
        {"an expiry with a leading zero", kSixLines + "<signature>0" + line.substr(11), false},
        {"a negative expiry", kSixLines + signatureLine(-1, std::string(kSignatureBytes, 'a')),
         false},
        {"cut short", (kSixLines + line).substr(0, kSixLines.size() + line.size() - 8), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(readSignedAnswer(c.answer, "3.3").has_value(), c.read) << c.what;
    }
}

} // namespace
} // namespace tabulon
