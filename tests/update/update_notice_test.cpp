/*
 * Checks the rules behind the update notice without showing it: which address the link opens, how
 * the link reads, and how its remaining life counts down.
 */
#include "update/update_notice.h"

#include <gtest/gtest.h>

namespace tabulon {
namespace {

TEST(UpdateNotice, TheLinkOpensOnlyWebAddressesAndOtherwiseTheHomePage) {
    const std::string home = homePageAddress("www.brellax.example");
    EXPECT_EQ(home, "http://www.brellax.example/");
    // The scheme counts in any case but must begin the text and be followed by "://", so "https:x"
    // and an address after a blank fall back to the home page. An accepted address is passed on
    // unchanged, capitals included.
    const struct {
        const char* url;
        bool opened;
    } cases[] = {
        {"https://www.brellax.example/download/", true},
        {"http://mirror.example/tabulon.tar.gz", true},
        {"HTTPS://WWW.BRELLAX.EXAMPLE/", true},
        {"hTtP://x/", true},
        {"", false},
        {"file:///etc/passwd", false},
        {"/usr/bin/xterm", false},
        {"javascript:alert(1)", false},
        {"ftp://mirror.example/tabulon", false},
        {"https:x", false},
        {" https://x/", false},
        {"mailto:a@b", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(noticeLinkAddress(c.url, home), c.opened ? c.url : home) << '"' << c.url << '"';
    }
}

TEST(UpdateNotice, TheLinkNamesTheProductAndTheVersion) {
    EXPECT_EQ(noticeLinkText("Tabulon", "3.4"), "Click to download Tabulon 3.4");
}

TEST(UpdateNotice, TheLifeCountdownReachesZeroOnTheEleventhTickAndGoesOnBelow) {
    NoticeLife life;
    ASSERT_EQ(life.left(), 11);
    // Ten ticks take the count from 11 to 1; the next reaches 0 and gives true, and the one after
    // gives false at -1.
    for (int tick = 1; tick <= 10; ++tick) {
        EXPECT_FALSE(life.tick()) << tick;
    }
    EXPECT_TRUE(life.tick());
    EXPECT_FALSE(life.tick());
    EXPECT_EQ(life.left(), -1);
}

} // namespace
} // namespace tabulon
