/*
 * Checks the parts of the about box that need no window: the arithmetic of the sliding panel, the
 * memory that stops a click from reopening a menu, and the opening of links and the licence. The
 * arithmetic is compared with tables of worked values, and the menu memory runs on a tick count
 * set by hand. The links write to recording fakes, so nothing is really opened, while the licence
 * is looked up among real files in temporary folders.
 */
#include "about/about_links.h"
#include "about/button_menu_memory.h"
#include "about/hidden_picture.h"
#include "platform/tick_count.h"
#include "tests/support/fakes.h"
#include "tests/support/temp_folder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <vector>

namespace tabulon {
namespace {

using test::RecordingMessages;
using test::RecordingShell;
using test::TempFolder;

// Set directly by the test, which can thus place the count just before it wraps at 32 bits.
class SetTickCount final : public TickCount {
public:
    std::uint32_t now() override { return ticks; }
    std::uint32_t ticks = 0;
};

TEST(HiddenPicture, TheTimerIntervalScalesFiveMillisecondsAndRoundsHalvesToEven) {
    struct Row {
        int screenDpi;
        int windowDpi;
        int interval;
    };
    // The interval is 5 * screenDpi / windowDpi: 96 over 144 gives 3.33 and so 3. The three exact
    // halves tell rounding to even from rounding up, which would make 2.5 a 3. The floor of 1
    // matters because a Qt timer of 0 fires whenever the event loop is idle.
    const Row table[] = {
        {96, 96, 5},   {96, 144, 3}, {96, 192, 2}, // 2.5 goes down to 2
        {144, 96, 8},                              // 7.5 goes up to 8
        {7, 10, 4},                                // 3.5 goes up to 4
        {96, 400, 1},                              // 1.2
        {96, 960, 1},                              // 0.5 rounds to 0, then raised to 1
        {96, 2000, 1},
    };
    for (const Row& row : table) {
        EXPECT_EQ(eggTimerInterval(row.screenDpi, row.windowDpi), row.interval)
            << row.screenDpi << " over " << row.windowDpi;
    }
}

TEST(HiddenPicture, ThePanelSlidesFiveDevicePixelsATickAtEveryScale) {
    struct Row {
        int ticks;
        double pixelRatio;
        int left;
    };
    // At 150 % a tick is 3.33 device-independent pixels, at 200 % 2.5; the sum is rounded to
    // the nearest, halves away from zero.
    const Row table[] = {
        {0, 1.0, 48}, {1, 1.0, 53},    {80, 1.0, 448}, {1, 1.5, 51}, {2, 1.5, 55},
        {3, 1.5, 58}, {120, 1.5, 448}, {1, 2.0, 51},   {4, 2.0, 58}, {1, 1.25, 52},
    };
    // The position comes from the total of ticks and not from the last position: 2 ticks at 150 %
    // give 48 + 6.67 = 54.67 and so 55, while adding a step rounded to 3 twice would give 54.
    for (const Row& row : table) {
        EXPECT_EQ(slidPanelLeft(48, row.ticks, row.pixelRatio), row.left)
            << row.ticks << " ticks at " << row.pixelRatio;
    }
}

TEST(HiddenPicture, PanelsAreCentredWithHalvesTowardZero) {
    EXPECT_EQ(centredLeft(446, 350), 48);
    EXPECT_EQ(centredLeft(446, 324), 61);
    // 95 / 2 = 47.5 becomes 47. Below, a panel wider than its window gives -51 / 2 = -25.5 and so
    // -25, where rounding down would give -26.
    EXPECT_EQ(centredLeft(445, 350), 47);
    EXPECT_EQ(centredLeft(300, 351), -25);
}

TEST(ButtonMenuMemory, TheClickThatClosedTheMenuDoesNotOpenItAgain) {
    SetTickCount ticks;
    ButtonMenuMemory memory(ticks);
    // These only lend their addresses. All three hold 0, so a memory that compared values could
    // not tell the two buttons apart.
    const int info = 0;
    const int otherButton = 0;
    const int menu = 0;
    ticks.ticks = 5000;
    EXPECT_TRUE(memory.mayOpen(&info, &menu));

    memory.closed(&info, &menu);
    ticks.ticks = 5099;
    EXPECT_FALSE(memory.mayOpen(&info, &menu)) << "99 ms after the menu closed";
    EXPECT_TRUE(memory.mayOpen(&info, &menu)) << "the refusal forgets the menu";

    // Noted at tick 5099, so 5199 is exactly 100 ms later and the first tick at which the same
    // button may open the menu again.
    memory.closed(&info, &menu);
    EXPECT_TRUE(memory.mayOpen(&otherButton, &menu)) << "another button";
    ticks.ticks = 5199;
    EXPECT_TRUE(memory.mayOpen(&info, &menu)) << "100 ms after the menu closed";

    // Unsigned subtraction carries over the wrap: 0x20 - 0xFFFFFFF0 is 32 + 16 = 48. Comparing the
    // two counts directly would put the closing in the future.
    ticks.ticks = 0xFFFFFFF0u;
    memory.closed(&info, &menu);
    ticks.ticks = 0x00000020u;
    EXPECT_FALSE(memory.mayOpen(&info, &menu)) << "48 ms later, across the wrap of the count";
}

class AboutLinksTest : public ::testing::Test {
protected:
    AboutLinks links(const std::string& programFolder) {
        return AboutLinks(shell, messages, "www.brellax.example", programFolder);
    }
    RecordingShell shell;
    RecordingMessages messages;
    TempFolder folder;
};

TEST_F(AboutLinksTest, TheUninstallPageIsTheOnlyOneOpenedOverPlainHttp) {
    AboutLinks about = links(folder.path().string());
    EXPECT_EQ(about.hostName(), "www.brellax.example");
    EXPECT_EQ(about.homeAddress(), "https://www.brellax.example");
    about.openHomePage();
    about.openCredits();
    about.openUninstallHelp();
    EXPECT_EQ(shell.opened,
              (std::vector<std::string>{
                  "https://www.brellax.example",
                  "https://www.brellax.example/blog/credits-and-acknowledgements/",
                  "http://www.brellax.example/blog/how-to-uninstall-brellax-software/"}));
}

TEST_F(AboutLinksTest, TheLicenceOpensFromTheProgramFolderInTheTextViewer) {
    const std::filesystem::path licence = folder.write("license.txt", "terms\n");
    // With or without a separator at its end, the folder must lead to the same path, so the
    // expected list holds one string twice.
    for (const std::string& programFolder : {folder.path().string(), folder.withSeparator()}) {
        links(programFolder).openLicence();
    }
    EXPECT_EQ(shell.textFiles, (std::vector<std::string>{licence.string(), licence.string()}));
    EXPECT_TRUE(messages.titledBoxes.empty());

    // A link to the file counts as the file.
    TempFolder linked;
    std::error_code noLink;
    // The overload with an error code does not throw, so a system that refuses links can be told
    // apart from a failure.
    std::filesystem::create_symlink(licence, linked.path() / "license.txt", noLink);
#ifdef _WIN32
    // Wine makes no symbolic links, and Windows makes them only with a privilege.
    if (noLink) {
        GTEST_SKIP() << "no symbolic links here: " << noLink.message();
    }
#endif
    ASSERT_FALSE(noLink) << noLink.message();
    links(linked.path().string()).openLicence();
    // The viewer gets the path of the link itself and not that of its target.
    EXPECT_EQ(shell.textFiles.back(), (linked.path() / "license.txt").string());
}

TEST_F(AboutLinksTest, AMissingLicenceIsReportedAndNothingIsOpened) {
    TempFolder withFolder;
    // A folder of the right name is no licence file, so testing for mere existence would not be
    // enough.
    std::filesystem::create_directory(withFolder.path() / "license.txt");
    TempFolder withBrokenLink;
    std::vector<const TempFolder*> places{&folder, &withFolder};
    std::error_code noLink;
    // The target is never created, so the link exists but leads nowhere.
    std::filesystem::create_symlink(withBrokenLink.path() / "gone.txt",
                                    withBrokenLink.path() / "license.txt", noLink);
#ifndef _WIN32
    ASSERT_FALSE(noLink) << noLink.message();
#endif
    // Where the system makes no symbolic links (Wine), there is no broken one to try.
    if (!noLink) {
        places.push_back(&withBrokenLink);
    }
    for (const TempFolder* place : places) {
        links(place->path().string()).openLicence();
    }
    EXPECT_TRUE(shell.textFiles.empty());
    // One box for each place, whether or not the broken link could be made.
    ASSERT_EQ(messages.titledBoxes.size(), places.size());
    for (const auto& box : messages.titledBoxes) {
        EXPECT_EQ(box.icon, MessageIcon::Error);
        EXPECT_EQ(box.caption, "License");
        EXPECT_EQ(box.text, "File not found!");
    }
    // The report goes out as a titled box only and not as a plain error as well.
    EXPECT_TRUE(messages.errors.empty());
}

} // namespace
} // namespace tabulon
