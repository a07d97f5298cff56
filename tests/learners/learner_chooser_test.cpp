/*
 * Drives the modal window that asks who is practising with the keyboard alone, and checks the id
 * it gives back. askWhoIsPractising blocks until the window closes, so each test first hands
 * whenModal what to do there, and the keys pressed in that function are what end the call. Leaving
 * without a choice gives no id at all.
 */
#include "learners/learner_chooser.h"
#include "tests/support/modal.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace tabulon {
namespace {

using test::whenModal;

const std::vector<learners::Learner> kPresent{{"first", "First learner", false},
                                              {"l00000000000000aa", "Anna", false},
                                              {"l00000000000000bb", "Ben", false}};

TEST(LearnerChooser, TheLastLearnerIsPreselectedAndTheArrowsAndEnterChooseAnother) {
    // Shows that the function really ran; otherwise its expectations would be skipped without a
    // word.
    bool seen = false;
    whenModal<TLearnerChooser>([&](TLearnerChooser& chooser) {
        seen = true;
        EXPECT_EQ(chooser.windowTitle(), QStringLiteral("Who is practising?"));
        EXPECT_EQ(chooser.LearnerList->accessibleName(), QStringLiteral("Learners"));
        EXPECT_EQ(chooser.LearnerList->count(), 3);
        EXPECT_EQ(chooser.LearnerList->currentItem()->text(), QStringLiteral("Anna"));
        EXPECT_EQ(chooser.focusWidget(), chooser.LearnerList);
        EXPECT_TRUE(chooser.StartButton->isDefault());
        // Down moves from Anna to Ben, and Return in the list starts with him.
        QTest::keyClick(chooser.LearnerList, Qt::Key_Down);
        QTest::keyClick(chooser.LearnerList, Qt::Key_Return);
    });
    EXPECT_EQ(askWhoIsPractising(kPresent, "l00000000000000aa"), "l00000000000000bb");
    EXPECT_TRUE(seen);
}

TEST(LearnerChooser, EnterAloneTakesThePreselectedLearner) {
    // Key_Enter is the keypad's key; the main one is Key_Return, used above.
    whenModal<TLearnerChooser>(
        [](TLearnerChooser& chooser) { QTest::keyClick(chooser.LearnerList, Qt::Key_Enter); });
    EXPECT_EQ(askWhoIsPractising(kPresent, "first"), "first");
}

TEST(LearnerChooser, EscapeLeavesWithNobody) {
    whenModal<TLearnerChooser>(
        [](TLearnerChooser& chooser) { QTest::keyClick(chooser.LearnerList, Qt::Key_Escape); });
    EXPECT_EQ(askWhoIsPractising(kPresent, "first"), std::nullopt);
}

TEST(LearnerChooser, AGoneLastLearnerPreselectsTheFirstAndAltSStarts) {
    whenModal<TLearnerChooser>([](TLearnerChooser& chooser) {
        EXPECT_EQ(chooser.LearnerList->currentRow(), 0);
        // Moves to Ben, so that the result can't be mistaken for the preselected row.
        QTest::keyClick(chooser.LearnerList, Qt::Key_End);
        // The shortcut is only delivered to an active window, so the test waits for that.
        QApplication::setActiveWindow(&chooser);
        if (!QTest::qWaitForWindowActive(&chooser)) {
            // Closes the window before FAIL leaves the function; otherwise askWhoIsPractising
            // would go on waiting.
            chooser.reject();
            FAIL() << "the chooser never became active";
        }
        QTest::keyClick(&chooser, Qt::Key_S, Qt::AltModifier);
    });
    EXPECT_EQ(askWhoIsPractising(kPresent, "l0000000000000gone"), "l00000000000000bb");
}

} // namespace
} // namespace tabulon
