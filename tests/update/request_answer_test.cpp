/*
 * Fixes the address of the check service and the exact lines sent to it, with a fake system
 * identity in place of the real machine so that the expected lines are known.
 */
#include "check_fakes.h"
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
    const CheckInputs inputs{"BRELLAX - Tabulon", "3.3", "host/php/check2.php", 10000};
    // The empty identifier still gives a "guid=" line, so an empty value differs from a failed
    // one, whose line is dropped.
    const CheckFields fields = BuildCheckFields(inputs, system, "", 42);
    EXPECT_EQ(fields.lines,
              (std::vector<std::string>{"cmd=check", "appname=BRELLAX - Tabulon", "version=3.3",
                                        "os=" + system.os, "local=xx", "guid=", "howmany=42"}));
    EXPECT_TRUE(fields.entries.empty());
}

TEST(CheckRequest, ALocaleThatCantBeMadeIsLeftOutAndNamed) {
    test::FakeSystemIdentity system;
    // The request is still built when the locale fails: six lines remain instead of seven, and the
    // error goes into `entries`.
    system.localeFails = true;
    const CheckFields fields = BuildCheckFields({"A - B", "1.0", "h", 10000}, system, "g", 1);
    EXPECT_EQ(fields.lines, (std::vector<std::string>{"cmd=check", "appname=A - B", "version=1.0",
                                                      "os=" + system.os, "guid=g", "howmany=1"}));
    EXPECT_EQ(fields.entries, std::vector<std::string>{"Error: LocaleName2 problem!"});
}

} // namespace
} // namespace tabulon
