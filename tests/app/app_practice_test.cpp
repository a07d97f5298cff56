/*
 * Drives the practice screens of a real main window with QTest key and mouse events, and checks
 * what the learner sees, hears and leaves in the settings file. The PracticeWindowTest cases call
 * start() first, since session and window exist only after it, then go from a menu button through
 * a level button to the four answer buttons. Right and wrong answers are worked out from the
 * question text on screen, so no expected question is written down here. The last test builds the
 * statistics window alone, from a ready report.
 */
#include "app/statistics_form.h"
#include "app_window_fixture.h"
#include "platform/paths.h"
#include "settings/ini_file.h"
#include "tests/support/announcements.h"
#include "tests/support/modal.h"

#include <QAccessible>
#include <filesystem>

namespace tabulon {
namespace {

using test::whenModal;

class PracticeWindowTest : public test::AppWindowFixture {};

TEST_F(PracticeWindowTest, AWholeSetByKeyboardEndsInTheStatisticsWindow) {
    start();
    // Access keys and Enter press their buttons with a short visible delay.
    QTest::keyClick(form.get(), Qt::Key_D, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->Button5->isVisible(); }));
    EXPECT_EQ(QApplication::focusWidget(), form->Button5) << "the focus follows the screen";
    QTest::keyClick(form.get(), Qt::Key_H, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->Button8->isVisible(); }));
    // The division sign in the question shows that Alt+D chose division on the menu.
    EXPECT_NE(form->Label1->text().indexOf(QStringLiteral("\u00F7")), -1);
    EXPECT_EQ(QApplication::focusWidget(), form->Button8);

    // Set up before the loop, because the statistics window opens at the end of the set. Its texts
    // are copied out while it is open, so that they can be checked after it has closed.
    StatisticsReport shown;
    whenModal<TForm2>([&shown](TForm2& statistics) {
        shown = {statistics.Label4->text().toStdString(), statistics.Label5->text().toStdString(),
                 statistics.Label6->text().toStdString(), statistics.Label8->text().toStdString()};
        QTest::keyClick(&statistics, Qt::Key_Return);
    });
    for (int question = 0; question < 10; ++question) {
        // Button12 is off while a question waits for its right answer. Enter presses it with a
        // delay, so without this wait the loop could read the old question again.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !form->Button12->isEnabled(); }))
            << "question " << question;
        // One question of the ten, the fifth, gets a wrong click before its right one.
        if (question == 4) {
            QPushButton* wrong = wrongAnswerButton();
            wrong->setFocus();
            QTest::keyClick(wrong, Qt::Key_Space);
            EXPECT_EQ(form->Label2->text(), "Wrong");
            const QString asked = form->Label1->text();
            QTest::keyClick(wrong, Qt::Key_Return);
            EXPECT_EQ(form->Label1->text(), asked) << "Enter must not skip an unanswered question";
        }
        QPushButton* right = rightAnswerButton();
        ASSERT_NE(right, nullptr) << form->Label1->text().toStdString();
        right->setFocus();
        QTest::keyClick(right, Qt::Key_Space);
        EXPECT_EQ(form->Label2->text(), "Correct");
        EXPECT_TRUE(form->Button12->isEnabled());
        QTest::keyClick(form.get(), Qt::Key_Return);
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->BitBtn1->isVisible(); }));
    // The report counts questions: the one with a wrong first click stays wrong although it was
    // answered right afterwards, so 10 questions give 9 right, 1 wrong and 90 %.
    EXPECT_EQ(shown.total, "10");
    EXPECT_EQ(shown.right, "9");
    EXPECT_EQ(shown.wrong, "1");
    EXPECT_EQ(shown.success, "90 %");
    EXPECT_TRUE(form->BitBtn1->isVisible()) << "back on the Menu screen";
    EXPECT_FALSE(form->Button13->isVisible());

    // The file is read afresh from disk. It counts clicks, not questions: ten right clicks and one
    // wrong one, hence 10 here beside the 9 in the report.
    const IniFile saved((programFolder.path() / "settings.ini").string());
    EXPECT_EQ(saved.ReadString("Stats", "Correct", ""), "10");
    EXPECT_EQ(saved.ReadString("Stats", "Wrong", ""), "1");
}

// What a screen reader finds: each text under its own words, each answer by its caption.
TEST_F(PracticeWindowTest, AScreenReaderReadsTheQuestionTheAnswersAndTheResult) {
    start();
    // Made after start(), which creates the form; what the later clicks cause to be said collects
    // in heard.said.
    test::Announcements heard(*form);
    const auto read = [](QWidget* control, QAccessible::Text text) {
        return QAccessible::queryAccessibleInterface(control)->text(text);
    };
    QTest::mouseClick(form->Button2, Qt::LeftButton);
    QTest::mouseClick(form->Button5, Qt::LeftButton);
    // The event loop runs before heard.said is compared, here and after the later clicks.
    QCoreApplication::processEvents();
    const QString question = form->Label1->text();
    // The list holds the question alone, so passing through the menu and level screens said
    // nothing.
    EXPECT_EQ(heard.said, QStringList{question}) << "the new question is said";
    EXPECT_EQ(read(form->Label1, QAccessible::Name), question);
    EXPECT_EQ(read(form->Label1, QAccessible::Description), "Question");
    const auto answers = answerButtons();
    for (std::size_t n = 0; n < answers.size(); ++n) {
        EXPECT_EQ(read(answers[n], QAccessible::Name), answers[n]->text());
        EXPECT_EQ(read(answers[n], QAccessible::Description),
                  QStringLiteral("Answer %1").arg(n + 1));
    }

    // Both wrong clicks hit the same button, because a wrong answer leaves the question text as it
    // was. The second "Wrong" must be said again although the result text does not change.
    QTest::mouseClick(wrongAnswerButton(), Qt::LeftButton);
    QTest::mouseClick(wrongAnswerButton(), Qt::LeftButton);
    QTest::mouseClick(rightAnswerButton(), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(heard.said, (QStringList{question, "Wrong", "Wrong",
                                       form->Label1->text() + QStringLiteral(". Correct")}));
    EXPECT_EQ(read(form->Label2, QAccessible::Name), "Correct");
    EXPECT_EQ(read(form->Label2, QAccessible::Description), "Result");
    // Label3 lies two pixels off Label2 as its shadow. A name of its own keeps a screen reader
    // from finding the result twice.
    EXPECT_EQ(read(form->Label3, QAccessible::Name), "Result shadow");

    QTest::mouseClick(form->Button12, Qt::LeftButton);
    QCoreApplication::processEvents();
    // One question, three results and the next question make five. The check is fatal because
    // last() needs a list that is not empty.
    ASSERT_EQ(heard.said.size(), 5);
    EXPECT_EQ(heard.said.last(), form->Label1->text()) << "the next question is said";
    EXPECT_TRUE(heard.said.last().endsWith(QStringLiteral("= ?")));
}

TEST_F(PracticeWindowTest, MouseClicksJudgeAnswersAndCentreTheResult) {
    start();
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    QTest::mouseClick(form->Button6, Qt::LeftButton);
    QTest::mouseClick(wrongAnswerButton(), Qt::LeftButton);
    EXPECT_TRUE(form->Label2->isVisible());
    // Each half is rounded down by itself, so the order of the arithmetic matters: a 75 pixel
    // label in an 800 pixel window starts at 400 - 37 = 363, while (800 - 75) / 2 would give 362.
    EXPECT_EQ(form->Label2->x(), form->width() / 2 - form->Label2->width() / 2);
    EXPECT_EQ(form->Label3->pos(), form->Label2->pos() + QPoint(2, 2));
    EXPECT_EQ(form->Label2->palette().color(QPalette::WindowText), QColor(Qt::red));
    // After a wrong answer the way to the next question stays closed.
    EXPECT_FALSE(form->Button12->isEnabled());

    QTest::mouseClick(rightAnswerButton(), Qt::LeftButton);
    // "Correct" and "Wrong" differ in width, so the label has to be centred anew for each result.
    EXPECT_EQ(form->Label2->x(), form->width() / 2 - form->Label2->width() / 2);
    EXPECT_EQ(form->Label2->palette().color(QPalette::WindowText), QColor(Qt::green));
    // A right answer takes the place of the "?" in the question. The helper still finds its button
    // then, as it reads just the first three words.
    EXPECT_TRUE(form->Label1->text().endsWith(rightAnswerButton()->text()));

    // Button13 leaves a set that is not finished and goes back to the menu.
    QTest::mouseClick(form->Button13, Qt::LeftButton);
    EXPECT_TRUE(form->Button1->isVisible());
    EXPECT_FALSE(form->Button8->isVisible());
}

TEST_F(PracticeWindowTest, AReadOnlySettingsFileLeavesTheLearnerAQuestionToAnswer) {
    start();
    // Done after start(), which has to write the file first.
    std::filesystem::permissions(programFolder.path() / "settings.ini",
                                 std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
    QTest::mouseClick(form->Button3, Qt::LeftButton);
    QTest::mouseClick(form->Button5, Qt::LeftButton);

    // Two clicks mean two writes: the sound path of the cue for the operation, then that of the
    // first question.
    EXPECT_EQ(messages.errors.size(), 2u) << "each failed write is reported";
    for (auto* answer : answerButtons()) {
        EXPECT_TRUE(answer->isVisible());
    }
    EXPECT_FALSE(form->Label1->text().isEmpty());
    QTest::mouseClick(wrongAnswerButton(), Qt::LeftButton);
    EXPECT_EQ(form->Label2->text(), QStringLiteral("Wrong"));
}

TEST_F(PracticeWindowTest, AFailedWriteOnAnAnswerIsReportedWithoutTheCue) {
    start();
    QTest::mouseClick(form->Button3, Qt::LeftButton);
    QTest::mouseClick(form->Button5, Qt::LeftButton);
    // The set is opened while the file can still be written, so the answer's write is the one that
    // fails, and the cues played so far are not counted against it.
    const auto cuesBefore = sound.played.size();
    std::filesystem::permissions(programFolder.path() / "settings.ini",
                                 std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
    QTest::mouseClick(rightAnswerButton(), Qt::LeftButton);
    ASSERT_EQ(messages.errors.size(), 1u);
    EXPECT_EQ(messages.errors[0].back(), '.');
    EXPECT_EQ(sound.played.size(), cuesBefore);

    // With the file writable again, the next question can record and play its cue.
    std::filesystem::permissions(programFolder.path() / "settings.ini",
                                 std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
    QTest::mouseClick(form->Button12, Qt::LeftButton);
    EXPECT_TRUE(form->Button8->isVisible()) << "the program goes on with the next question";
    EXPECT_EQ(sound.played.back(), foldPathCase(programFolder.withSeparator() + "next.wav"));
}

// A screen reader reads each caption before its figure, and hears all of them as the window opens.
TEST(StatisticsWindow, IsReadRowByRowAndSaysItsFiguresAsItOpens) {
    TForm2 statistics(StatisticsReport{"10", "7", "3", "70 %"}, nullptr);
    test::Announcements heard(statistics);
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&statistics);
    QStringList read;
    // Walks the accessible children in their own order, which is the order compared below.
    // Children with the notification role are left out, as they are not rows of the window.
    for (int i = 0; i < window->childCount(); ++i) {
        QAccessibleInterface* child = window->child(i);
        if (child->role() != QAccessible::Notification) {
            read.append(child->text(QAccessible::Name));
        }
    }
    EXPECT_EQ(read, (QStringList{"Statistics picture", "Total Questions:", "10", "Correct Answers:",
                                 "7", "Wrong Answers:", "3", "Success:", "70 %", "OK"}));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(statistics.Label8)->role(),
              QAccessible::StaticText);
    // The figure is described by its caption without the colon, so "70 %" still makes sense when
    // it is reached alone.
    EXPECT_EQ(
        QAccessible::queryAccessibleInterface(statistics.Label8)->text(QAccessible::Description),
        "Success");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(statistics.Image1)->role(),
              QAccessible::Graphic);

    // Runs the events left by construction first, so that an announcement queued too early would
    // be caught here.
    QCoreApplication::processEvents();
    EXPECT_TRUE(heard.said.isEmpty()) << "nothing is said before the window shows";
    statistics.show();
    QCoreApplication::processEvents();
    // The four rows are joined into one announcement, so the list has a single entry.
    EXPECT_EQ(heard.said, QStringList{"Total Questions: 10. Correct Answers: 7. Wrong Answers: 3. "
                                      "Success: 70 %"});
}

} // namespace
} // namespace tabulon
