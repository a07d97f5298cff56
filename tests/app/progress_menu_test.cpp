/*
 * Checks the order and access letters of the popup menu, then answers a question wrongly and
 * follows that click into the progress window. Background work waits until the test calls
 * tasks.finish(), first for the write to the history and then for the report, so the report is
 * read after the answer has been stored. The last step reads the chosen option back from the
 * settings file.
 */
#include "app_window_fixture.h"
#include "progress/progress_form.h"
#include "settings/ini_file.h"
#include "settings/settings.h"
#include "tests/support/modal.h"

#include <QAction>
#include <QMenu>
#include <QRadioButton>
#include <QTableWidget>
#include <set>

namespace tabulon {
namespace {

using test::whenModal;

class ProgressMenuTest : public test::AppWindowFixture {};

TEST_F(ProgressMenuTest, ProgressAndLearnersComeAfterAboutWithAccessLettersOfTheirOwn) {
    start();
    const QList<QAction*> items = form->PopupMenu1->actions();
    const auto about = items.indexOf(form->About1);
    ASSERT_GE(about, 0);
    // about + 4 is the highest index used below, so this one bound covers all four lookups.
    ASSERT_LT(about + 4, items.size());
    EXPECT_EQ(items[about + 1], form->Progress1);
    EXPECT_EQ(items[about + 2], form->Learners1);
    EXPECT_EQ(items[about + 3]->text(), QStringLiteral("Practice pl&ans..."));
    EXPECT_TRUE(items[about + 4]->isSeparator());
    EXPECT_EQ(form->Progress1->text(), QStringLiteral("&Progress..."));
    EXPECT_EQ(form->Learners1->text(), QStringLiteral("&Learners..."));
    std::set<int> letters;
    for (const QAction* item : items) {
        // Separators and items without an & have no mnemonic and are skipped. "Practice pl&ans..."
        // gives Alt+A; a second item with that letter would make insert report false.
        if (const QKeySequence letter = QKeySequence::mnemonic(item->text()); !letter.isEmpty()) {
            EXPECT_TRUE(letters.insert(letter[0].toCombined()).second)
                << item->text().toStdString();
        }
    }
}

TEST_F(ProgressMenuTest, ProgressShowsTheSetJustPlayedAndKeepsTheOption) {
    start();
    // These two clicks start the set that the report later calls Multiplication, Easy.
    form->Button3->click();
    form->Button5->click();
    QPushButton* wrong = wrongAnswerButton();
    ASSERT_NE(wrong, nullptr);
    // Kept as text before the click, so that what changes on screen afterwards cannot alter what
    // the report is compared with.
    const std::string question = form->Label1->text().toStdString();
    const std::string chosen = wrong->text().toStdString();
    const std::string answer = rightAnswerButton()->text().toStdString();
    wrong->click();
    // The click's write to the history.
    if (tasks.pending()) {
        tasks.finish();
    }
    form->Button13->click();
    ASSERT_TRUE(form->BitBtn1->isVisible());

    bool opened = false;
    whenModal<TProgressForm>([&](TProgressForm& progress) {
        opened = true;
        EXPECT_EQ(progress.windowTitle(), QStringLiteral("Progress"));
        ASSERT_TRUE(tasks.pending()) << "the report is read away from the GUI thread";
        tasks.finish();
        ASSERT_TRUE(progress.loaded());
        EXPECT_EQ(progress.findChild<QLabel*>(QStringLiteral("ErrorLabel"))->text(), QString());
        EXPECT_EQ(progress.findChild<QLabel*>(QStringLiteral("SummaryLabel"))->text(),
                  QStringLiteral("Multiplication, Easy, all time: 1 question on 1 day, 0 % right "
                                 "at the first click (1 click in all)."));
        auto* mistakes = progress.findChild<QTableWidget*>(QStringLiteral("MistakesTable"));
        ASSERT_EQ(mistakes->rowCount(), 1);
        // The table need not repeat the whole question line, so its text is only looked for inside
        // it.
        EXPECT_NE(question.find(mistakes->item(0, 0)->text().toStdString()), std::string::npos);
        EXPECT_EQ(mistakes->item(0, 1)->text().toStdString(), chosen);
        EXPECT_EQ(mistakes->item(0, 2)->text().toStdString(), answer);
        auto* option = progress.findChild<QRadioButton*>(QStringLiteral("AdaptiveChoice"));
        EXPECT_FALSE(option->isChecked());
        option->click();
        // Escape leaves the window, and the choice must be kept all the same.
        QTest::keyClick(option, Qt::Key_Escape);
    });
    form->Progress1->trigger();
    EXPECT_TRUE(opened);
    EXPECT_EQ(form->findChild<TProgressForm*>(), nullptr);
    // A second IniFile reads the file from disk, so the choice must have been written and not just
    // held by the running session.
    IniFile saved((programFolder.path() / "settings.ini").string());
    EXPECT_EQ(Settings(saved, programFolder.path().string()).questionChoice(),
              QuestionChoice::Adaptive);
}

} // namespace
} // namespace tabulon
