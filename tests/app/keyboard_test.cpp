/*
 * Sends key events to the main window and checks what they do on the menu, level and question
 * screens, then does the same for Escape in the statistics window. Presses made through press()
 * land on the control that has the focus, so a test that moves the focus also changes what the
 * next press reaches. Every test calls start() first, and toQuestionScreen() clicks on from the
 * menu to a question. Results are read from button signals, label texts and the counts saved in
 * settings.ini.
 */
#include "app/statistics_form.h"
#include "app_window_fixture.h"
#include "settings/ini_file.h"

#include <QKeyEvent>
#include <QScreen>
#include <QSignalSpy>
#include <QToolTip>
#include <functional>

namespace tabulon {
namespace {

class KeyboardTest : public test::AppWindowFixture {
protected:
    // Where a key press starts: the control that has the focus, else the window.
    QWidget* keyTarget() const {
        // Looked up at each press, because the click or key before may have moved the focus.
        QWidget* focused = QApplication::focusWidget();
        return focused != nullptr ? focused : form.get();
    }
    // The key is an int so that a caller can compute it: Qt::Key_1 + n - 1 is Qt::Key_3 for n = 3.
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(keyTarget(), static_cast<Qt::Key>(key), modifiers);
    }
    // Must be called while the menu screen is shown. ASSERT_TRUE needs a function that returns
    // void, and a failure here leaves only this helper.
    void toQuestionScreen() {
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        QTest::mouseClick(form->Button5, Qt::LeftButton);
        ASSERT_TRUE(form->Button8->isVisible());
    }
    // Reads the file anew on each call, so it gives what has been saved, not what the window holds
    // in memory. A missing key reads as "0", which keeps std::stoi working before the first
    // answer.
    std::string lifetimeCount(const char* key) const {
        return IniFile((programFolder.path() / "settings.ini").string())
            .ReadString("Stats", key, "0");
    }
};

TEST_F(KeyboardTest, F1OpensTheHelpPageWhereOnlineHelpCanBeReached) {
    start();
    const std::vector<std::string> help{"http://www.brellax.example/help/tabulon/"};
    press(Qt::Key_F1);
    EXPECT_EQ(shell.opened, help) << "F1 on the menu screen does what the menu item does";
    // Moves the starting point of the next press to another button; one more page opened makes the
    // count 2.
    form->Button3->setFocus();
    press(Qt::Key_F1);
    EXPECT_EQ(shell.opened.size(), 2u) << "whichever menu button has the focus";

    // The count must stay at 2 through both presses; a page opened from either screen would make
    // it 3.
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    press(Qt::Key_F1);
    QTest::mouseClick(form->Button5, Qt::LeftButton);
    press(Qt::Key_F1);
    EXPECT_EQ(shell.opened.size(), 2u) << "the level and question screens have no menu";
}

// Each of 1 to 4, top row and keypad, clicks its own answer button and nothing else.
TEST_F(KeyboardTest, NumberKeysPressTheirAnswerButtonsOnAQuestionScreen) {
    start();
    toQuestionScreen();
    const auto buttons = answerButtons();
    // Qt gives a keypad digit the same key code as the top row and tells them apart by
    // KeypadModifier alone.
    for (const Qt::KeyboardModifiers modifiers : {Qt::NoModifier, Qt::KeypadModifier}) {
        for (int n = 1; n <= 4; ++n) {
            SCOPED_TRACE(testing::Message() << "key " << n << " modifiers " << modifiers);
            // New spies in each round start from zero, so a count of 1 belongs to this press. They
            // sit behind unique_ptr because a QSignalSpy can't be copied or moved.
            std::vector<std::unique_ptr<QSignalSpy>> clicks;
            for (auto* button : buttons) {
                clicks.push_back(std::make_unique<QSignalSpy>(button, &QPushButton::clicked));
            }
            QPushButton* pressed = buttons[std::size_t(n - 1)];
            // The right button and both counts are read before the press, so the checks below
            // compare with the state that the key met.
            const bool right = pressed == rightAnswerButton();
            const std::string rightBefore = lifetimeCount("Correct");
            const std::string wrongBefore = lifetimeCount("Wrong");

            press(Qt::Key_1 + n - 1, modifiers);

            for (std::size_t i = 0; i < buttons.size(); ++i) {
                EXPECT_EQ(clicks[i]->count(), buttons[i] == pressed ? 1 : 0) << "button " << i;
            }
            EXPECT_EQ(form->Label2->text(), right ? "Correct" : "Wrong");
            // The count of the matching kind grows by exactly one and the other keeps its text:
            // with Correct at "2" and Wrong at "1", a right answer must leave "3" and "1".
            EXPECT_EQ(lifetimeCount(right ? "Correct" : "Wrong"),
                      std::to_string(std::stoi(right ? rightBefore : wrongBefore) + 1));
            EXPECT_EQ(lifetimeCount(right ? "Wrong" : "Correct"),
                      right ? wrongBefore : rightBefore);
        }
    }
}

TEST_F(KeyboardTest, NumberKeysDoNothingElsewhereOrOtherwise) {
    start();
    QSignalSpy firstAnswer(form->Button8, &QPushButton::clicked);
    QSignalSpy secondAnswer(form->Button9, &QPushButton::clicked);
    // Both forms of the key are tried on each screen, since either could be let through alone.
    const auto pressOne = [this] {
        press(Qt::Key_1);
        press(Qt::Key_1, Qt::KeypadModifier);
    };

    pressOne();
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    pressOne();
    EXPECT_TRUE(form->Button5->isVisible()) << "the level screen stays";
    EXPECT_EQ(firstAnswer.count(), 0) << "hidden answer buttons are not pressed";

    QTest::mouseClick(form->Button5, Qt::LeftButton);
    press(Qt::Key_1, Qt::ControlModifier);
    press(Qt::Key_1, Qt::AltModifier);
    press(Qt::Key_5);
    // The last argument marks the event as auto-repeat, which QTest::keyClick has no parameter
    // for, so the event is built by hand. sendEvent handles it before returning, so it can live on
    // the stack.
    QKeyEvent held(QEvent::KeyPress, Qt::Key_1, Qt::NoModifier, QStringLiteral("1"), true);
    QApplication::sendEvent(keyTarget(), &held);
    EXPECT_EQ(firstAnswer.count(), 0) << "modifiers, other digits and a held key press nothing";

    // Nothing has been answered yet, so the hidden label and the two zero counts below cover all
    // the presses of this test.
    form->Button9->setEnabled(false);
    press(Qt::Key_2);
    EXPECT_EQ(secondAnswer.count(), 0) << "as a click, a key presses no disabled button";
    EXPECT_FALSE(form->Label2->isVisible());
    EXPECT_EQ(lifetimeCount("Correct"), "0");
    EXPECT_EQ(lifetimeCount("Wrong"), "0");
}

// Space presses the focused button: after "&Next >>>", by its access key or with the focus on
// it, Space answers the new question and never drops the set through "<<< &Menu".
TEST_F(KeyboardTest, SpaceAfterNextAnswersTheNewQuestion) {
    start();
    toQuestionScreen();
    // The first way relies on the N in the caption "&Next >>>"; the second leaves the focus on
    // Button12 itself, where a further Space would press it again.
    const std::function<void()> ways[] = {
        [this] { press(Qt::Key_N, Qt::AltModifier); },
        [this] {
            form->Button12->setFocus();
            press(Qt::Key_Space);
        },
    };
    for (std::size_t way = 0; way < std::size(ways); ++way) {
        SCOPED_TRACE(testing::Message() << "way " << way);
        rightAnswerButton()->click();
        ASSERT_TRUE(form->Button12->isEnabled());
        ways[way]();
        // An answer enables Button12 and the next question disables it, so this wait ends when the
        // new question is there.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !form->Button12->isEnabled(); }));
        EXPECT_EQ(QApplication::focusWidget(), form->Button8);

        // Button8 may hold a right or a wrong answer to the new question, so the checks ask only
        // that some verdict shows.
        press(Qt::Key_Space);
        EXPECT_TRUE(form->Button13->isVisible()) << "still in the set";
        EXPECT_TRUE(form->Label2->isVisible()) << "the first answer was judged";
    }
}

TEST_F(KeyboardTest, AnswerButtonsTellTheirKeyInATipThatFits) {
    start();
    toQuestionScreen();
    const auto buttons = answerButtons();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        QPushButton* button = buttons[i];
        const QString expected = QStringLiteral("Key %1").arg(i + 1);
        EXPECT_EQ(button->toolTip(), expected);

        const QPoint at = button->rect().center();
        // Sending the help event directly spares the test from hovering and waiting out the tip's
        // delay. The event carries the position twice, in the button's and in the screen's
        // coordinates.
        QHelpEvent help(QEvent::ToolTip, at, button->mapToGlobal(at));
        QApplication::sendEvent(button, &help);
        ASSERT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }));
        EXPECT_EQ(QToolTip::text(), expected);
        const QWidget* tip = nullptr;
        // Qt's tip window is a private class, so it can only be found by its class name. Hidden
        // windows are passed over.
        for (const QWidget* window : QApplication::topLevelWidgets()) {
            if (window->isVisible() && window->inherits("QTipLabel")) {
                tip = window;
            }
        }
        ASSERT_NE(tip, nullptr);
        EXPECT_GE(tip->width(), tip->sizeHint().width()) << "the whole text shows";
        EXPECT_TRUE(button->screen()->geometry().contains(tip->geometry()));
        // The tip goes away with a delay. Without the wait, the next round could take this
        // button's tip for its own.
        QToolTip::hideText();
        ASSERT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
    }
}

TEST_F(KeyboardTest, EscapeClosesTheStatisticsWindowWhichHasNoCloseButton) {
    start();
    TForm2 statistics(StatisticsReport{"10", "7", "3", "70 %"}, form.get());
    statistics.show();
    QApplication::setActiveWindow(&statistics);
    // QApplication::focusWidget() answers for the active window, so the statistics window has to
    // be active before the focus is read.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&statistics));
    EXPECT_EQ(QApplication::focusWidget(), statistics.BitBtn1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(statistics.isVisible());
}

} // namespace
} // namespace tabulon
