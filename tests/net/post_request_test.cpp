/*
 * Checks the text form of a PostRequest in both directions: what is encoded decodes to an equal
 * request, and text that is not exactly one whole request decodes to std::nullopt. The text is a
 * run of fields, each a decimal byte count, a colon, the bytes and a comma. Address, time-out and
 * certificate file come first, then any number of lines.
 */
#include "net/post_request.h"

#include <gtest/gtest.h>

namespace tabulon {
namespace {

// Counting the bytes is what lets a line hold the separators themselves: "0:," is 3 bytes long and
// must not be taken for an empty field. The line with a zero byte is built with its length, 4,
// because a bare literal would end at that byte.
TEST(PostRequest, EveryRequestReadsBackAsItWasWritten) {
    const struct {
        const char* what;
        PostRequest request;
    } cases[] = {
        {"the check's lines",
         {"https://www.brellax.example/php/check2.php",
          10000,
          "",
          {"cmd=check", "appname=BRELLAX - Tabulon", "guid="}}},
        {"a message over several lines",
         {"http://h/php/feedback.php", 3000, "", {"message=one\r\ntwo\n\nthree,4:x,"}}},
        {"empty and separator-like lines", {"http://h/", 1, "", {"", ",", ":", "0:,", "12:"}}},
        {"no lines", {"http://h/", 0, "", {}}},
        {"bytes of any value", {"http://h/", 5, "", {std::string("a\0b\xff", 4), "Ünï ✓"}}},
        {"a certificate file and the longest time-out",
         {"https://127.0.0.1:1/", 2147483647, "/tmp/x/server.crt", {"a=1"}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(decodePostRequest(encodePostRequest(c.request)), c.request) << c.what;
    }
}

TEST(PostRequest, AnythingButOneWholeRequestIsRefused) {
    // A valid text to start from: one byte less or one byte more must already be refused.
    const std::string whole = encodePostRequest({"http://h/", 3000, "", {"a=1", "b=2"}});
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"nothing", ""},
        {"cut short", whole.substr(0, whole.size() - 1)},
        {"a field without its comma", "9:http://h/"},
        {"a length longer than what follows", "99:http://h/,4:3000,0:,"},
        {"a length without digits", ":http://h/,4:3000,0:,"},
        {"a length with a sign", "+9:http://h/,4:3000,0:,"},
        {"no certificate field", "9:http://h/,4:3000,"},
        {"a negative time-out", "9:http://h/,2:-1,0:,"},
        {"a time-out beyond 32 bits", "9:http://h/,10:2147483648,0:,"},
        {"a time-out that is not a number", "9:http://h/,3:1e3,0:,"},
        {"an empty time-out", "9:http://h/,0:,0:,"},
        {"bytes after the last line", whole + "x"},
        {"a length beyond any size", "99999999999999999999999:x,"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(decodePostRequest(c.text), std::nullopt) << c.what;
    }
}

} // namespace
} // namespace tabulon
