/*
 * Checks encodeFormBody as a table, with lines of the form name=value on one side and the exact
 * urlencoded body on the other.
 */
#include "net/form_body.h"

#include <gtest/gtest.h>

namespace tabulon {
namespace {

// Whole strings are compared, so the order of the pairs, + for a space and capital hex digits are
// all fixed. Text is escaped byte by byte: the check mark's three UTF-8 bytes become %E2%9C%93.
TEST(FormBody, EncodesEachLineAsAFormPairInOrder) {
    const struct {
        const char* what;
        std::vector<std::string> lines;
        const char* body;
    } cases[] = {
        {"pairs joined by &", {"cmd=check", "howmany=3"}, "cmd=check&howmany=3"},
        {"a space as +", {"appname=BRELLAX - Tabulon"}, "appname=BRELLAX+-+Tabulon"},
        {"reserved characters escaped", {"v=a&b=c+d"}, "v=a%26b%3Dc%2Bd"},
        {"split at the first = only", {"url=http://x/?a=1"}, "url=http%3A%2F%2Fx%2F%3Fa%3D1"},
        {"UTF-8 bytes", {"local=Ünï ✓"}, "local=%C3%9Cn%C3%AF+%E2%9C%93"},
        {"unreserved kept", {"k-._~=A-z_0.9~"}, "k-._~=A-z_0.9~"},
        {"empty value", {"guid="}, "guid="},
        {"no = at all", {"flag"}, "flag="},
        {"line breaks escaped", {"m=a\r\nb"}, "m=a%0D%0Ab"},
        {"no lines", {}, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(encodeFormBody(c.lines), c.body) << c.what;
    }
}

} // namespace
} // namespace tabulon
