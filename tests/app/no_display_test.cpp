/*
 * Checks the advice noDisplayMessage gives for two kinds of folder, one that holds an installed
 * program and one that holds a CMake cache.
 */
#include "app/no_display.h"
#include "tests/support/temp_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tabulon {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

TEST(NoDisplay, AnInstalledProgramIsStartedByItsCommandABuiltOneAlsoFromTheSourceTree) {
    test::TempFolder installed;
    installed.write("tabulon", "");
    const std::string shown = noDisplayMessage(installed.path().string());
    EXPECT_THAT(shown, HasSubstr("neither DISPLAY nor WAYLAND_DISPLAY is set"));
    EXPECT_THAT(shown, HasSubstr("`xvfb-run tabulon`"));
    EXPECT_THAT(shown, Not(HasSubstr("make")));
    // An empty path gives the installed copy's text word for word, so the bare command is also the
    // fallback.
    EXPECT_EQ(noDisplayMessage(""), shown) << "a folder unknown is taken for an installed copy";

    test::TempFolder build;
    // The cache file is all this folder holds, so it alone must bring up the second way to start.
    build.write("CMakeCache.txt", "");
    EXPECT_THAT(noDisplayMessage(build.path().string()),
                HasSubstr("`xvfb-run " + build.path().string() +
                          "/tabulon`, or `xvfb-run make run` in the source tree"));
}

} // namespace
} // namespace tabulon
