/*
 * Drives practice plans through the main window's popup menu, from making a plan to playing it,
 * and checks the plan row of the progress window, the translated texts and two dialogs on their
 * own. The fixture finds menu items by their exact text and works out the right answer from the
 * question on screen. A modal window holds up the call that opens it, so each handler is given to
 * whenModal before the click or trigger that needs it. Tests that look for a saved plan's own item
 * call openMenu first.
 */
#include "app/plan_part.h"
#include "app_window_fixture.h"
#include "language/language.h"
#include "language/qt_translations.h"
#include "plan_editor/plan_dialog.h"
#include "plan_editor/plan_list_dialog.h"
#include "plan_editor/sprint_summary_dialog.h"
#include "plans/plan_store.h"
#include "progress/progress_form.h"
#include "settings/ini_file.h"
#include "tests/support/modal.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <fstream>
#include <gmock/gmock.h>

namespace tabulon {
namespace {

using test::whenModal;

// Reads in binary, so that a comparison sees every byte, line ends included. A file that cannot be
// opened gives an empty string.
std::string bytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class PlanMenuTest : public test::AppWindowFixture {
protected:
    // Compares the whole text as the action stores it, so a caller passes the & of the access key
    // and the && of a literal ampersand too. The result is null when no item matches.
    QAction* menuItem(const QString& text) const {
        for (QAction* item : form->PopupMenu1->actions()) {
            if (item->text() == text) {
                return item;
            }
        }
        return nullptr;
    }
    // Emits the menu's signal by name without popping the menu up, so what is connected to it runs
    // and no popup is left waiting for input.
    void openMenu() { QMetaObject::invokeMethod(form->PopupMenu1, "aboutToShow"); }
    // Searches by object name at any depth below the form; the result is null when no label has
    // that name.
    QLabel* label(const char* name) const { return form->findChild<QLabel*>(name); }
    // "sevens": a one-minute sprint of the 7 times table, its best score 9.
    void saveSevensSprintWithBest9() const {
        plans::Plan sevens;
        sevens.name = "sevens";
        sevens.operations = {Operation::Multiplication};
        sevens.tables = {7};
        sevens.timeMode = plans::TimeMode::Sprint;
        sevens.seconds = 60;
        // The score is filed under the plan's id, so the plan that save returns replaces the local
        // one before offerScore uses it.
        sevens = session->planStore().save(sevens);
        session->planStore().offerScore(sevens.id, 9);
    }
    // The question on screen as "a x b = ?", solved.
    QString rightAnswer() const {
        // "7 x 8 = ?" splits at its spaces into "7", "x", "8", "=" and "?", so parts 0 and 2 give
        // 56 whatever sign stands between them. A missing part would read as 0.
        const QStringList parts = form->Label1->text().split(QLatin1Char(' '));
        return QString::number(parts.value(0).toLongLong() * parts.value(2).toLongLong());
    }
};

TEST_F(PlanMenuTest, ALearnerWhoNeverMakesAPlanSeesOnlyTheEditorsItemAndKeepsTheFile) {
    start();
    // Read after start(), so that a difference found later can only come from opening the menu and
    // not from starting up.
    const std::string before = bytesOf(session->SettingsFile().path());
    openMenu();
    ASSERT_NE(menuItem(QStringLiteral("Practice pl&ans...")), nullptr);
    const QList<QAction*> items = form->PopupMenu1->actions();
    // A separator directly after the editor's item leaves no place between the two for the item of
    // a plan.
    const auto plans = items.indexOf(menuItem(QStringLiteral("Practice pl&ans...")));
    EXPECT_TRUE(items[plans + 1]->isSeparator()) << "no plan, no plan items";
    EXPECT_EQ(bytesOf(session->SettingsFile().path()), before);
    EXPECT_FALSE(label("PlanLabel")->isVisible());
    EXPECT_FALSE(label("TimeLabel")->isVisible());
}

// "The 7 and 8 times tables, typed, two minutes" made in the editor from the keyboard, started
// from it, and played by typing.
TEST_F(PlanMenuTest, AParentMakesATypedSprintAndTheChildPlaysItFromTheKeyboard) {
    start();
    // A failed ASSERT inside a handler leaves only that lambda. The flag is set after the list's
    // last check, so the test can tell whether the handler got that far.
    bool listChecked = false;
    whenModal<PlanListDialog>([&](PlanListDialog& list) {
        EXPECT_EQ(list.PlanList->accessibleName(), QStringLiteral("Saved plans"));
        EXPECT_FALSE(list.StartButton->isEnabled());
        EXPECT_EQ(list.focusWidget(), list.NewButton);
        // This handler has to wait before NewButton is clicked, because click() opens the editor
        // and comes back only once it has closed.
        whenModal<PlanDialog>([&](PlanDialog& editor) {
            auto* name = editor.findChild<QLineEdit*>(QStringLiteral("PlanName"));
            ASSERT_NE(name, nullptr);
            EXPECT_EQ(editor.focusWidget(), name);
            QTest::keyClicks(name, QStringLiteral("7 and 8 tables, typed, 2 minutes"));
            for (QCheckBox* box : editor.findChildren<QCheckBox*>()) {
                // A screen reader names a check box by its caption, or by its own name.
                EXPECT_FALSE(box->accessibleName().isEmpty() && box->text().isEmpty());
                if (box->accessibleName() == QStringLiteral("Table of 8")) {
                    box->setChecked(true);
                }
            }
            // The boxes are told apart by their accessible names and set by index. The play screen
            // later shows what the indices mean: entry 1 of Answers hides Button8, and entry 2 of
            // Time starts the clock at 2:00.
            for (QComboBox* box : editor.findChildren<QComboBox*>()) {
                if (box->accessibleName() == QStringLiteral("Answers")) {
                    box->setCurrentIndex(1);
                }
                if (box->accessibleName() == QStringLiteral("Time")) {
                    box->setCurrentIndex(2);
                }
            }
            // Offscreen, a modal window only takes its access keys once made active.
            QApplication::setActiveWindow(&editor);
            // Alt+S must both keep the plan and close the editor: the list holds one plan as soon
            // as the click on NewButton returns.
            QTest::keyClick(name, Qt::Key_S, Qt::AltModifier);
        });
        list.NewButton->click();
        ASSERT_EQ(list.PlanList->count(), 1);
        EXPECT_EQ(list.PlanList->currentItem()->text(),
                  QStringLiteral("7 and 8 tables, typed, 2 minutes"));
        listChecked = true;
        // Return in the list starts the current plan without StartButton, so the play screen is up
        // when trigger() comes back.
        QTest::keyClick(list.PlanList, Qt::Key_Return);
    });
    menuItem(QStringLiteral("Practice pl&ans..."))->trigger();
    ASSERT_TRUE(listChecked);

    EXPECT_EQ(label("PlanLabel")->text(), QStringLiteral("7 and 8 tables, typed, 2 minutes"));
    EXPECT_EQ(label("TimeLabel")->text(), QStringLiteral("2:00"));
    EXPECT_FALSE(form->Button8->isVisible());
    EXPECT_EQ(form->focusWidget(), form->Label1) << "no button takes the keys meant for the answer";
    const QString question = form->Label1->text();
    const QString answer = rightAnswer();
    QTest::keyClicks(form.get(), answer);
    // The typed digits take the place of the question mark: "7 x 8 = ?" loses its last character
    // and gains "56", which gives "7 x 8 = 56".
    EXPECT_EQ(form->Label1->text(), question.chopped(1) + answer);
    // The keypad's Enter judges the answer and the main Return goes on to the next question, so
    // both keys are tried.
    QTest::keyClick(form.get(), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(form->Label2->text(), QStringLiteral("Correct"));
    QTest::keyClick(form.get(), Qt::Key_Return);
    // Compared with the answered line and not with the question, so the check would hold even if
    // the same question came up twice.
    EXPECT_NE(form->Label1->text(), question.chopped(1) + answer);
    EXPECT_FALSE(form->Label2->isVisible());

    form->Button13->click();
    EXPECT_FALSE(label("PlanLabel")->isVisible());
    EXPECT_EQ(form->focusWidget(), form->Button1);
    openMenu();
    // The item's text is "&1 " followed by the plan's name, which makes 1 its access key.
    QAction* item = menuItem(QStringLiteral("&1 7 and 8 tables, typed, 2 minutes"));
    ASSERT_NE(item, nullptr) << "a saved plan is one item of the menu";
    item->trigger();
    EXPECT_TRUE(label("PlanLabel")->isVisible());
    EXPECT_FALSE(form->Button8->isVisible());
}

TEST_F(PlanMenuTest, EscapeLeavesTheListAndAFourChoicePlanKeepsTheNumberKeysOnTheButtons) {
    // Only the name, operation and table are set. The answer mode keeps its default, which the
    // visible Button8 below shows to be the choice of four.
    plans::Plan plan;
    plan.name = "sevens & co";
    plan.operations = {Operation::Multiplication};
    plan.tables = {7};
    start();
    session->planStore().save(plan);
    whenModal<PlanListDialog>([](PlanListDialog& list) {
        EXPECT_EQ(list.PlanList->count(), 1);
        QTest::keyClick(&list, Qt::Key_Escape);
    });
    menuItem(QStringLiteral("Practice pl&ans..."))->trigger();
    EXPECT_TRUE(form->Button1->isVisible()) << "still the menu screen";

    openMenu();
    // The ampersand in the name is doubled, as a menu would otherwise take it for the mark of an
    // access key: "sevens & co" becomes "&1 sevens && co".
    menuItem(QStringLiteral("&1 sevens && co"))->trigger();
    ASSERT_TRUE(form->Button8->isVisible());
    const QString right = rightAnswer();
    // Key 1 belongs to the first button, so a right answer on the third one, n = 2, is chosen with
    // Key_1 + 2, which is Key_3. Without a match no key is pressed and the verdict below is
    // missing.
    for (int n = 0; n < 4; ++n) {
        if (answerButtons()[static_cast<std::size_t>(n)]->text() == right) {
            QTest::keyClick(form.get(), static_cast<Qt::Key>(Qt::Key_1 + n));
        }
    }
    EXPECT_EQ(form->Label2->text(), QStringLiteral("Correct"));
}

TEST_F(PlanMenuTest, ProgressShowsASavedPlansFiguresAndBestScoreOnlyOncePlansExist) {
    start();
    // Opens a new progress window on each call, so that the second call sees the plans as they are
    // after the save.
    const auto planRow = [this](const std::function<void(QComboBox&, QLabel&)>& check) {
        whenModal<TProgressForm>([this, check](TProgressForm& progress) {
            // Closed whatever the checks find, so that a failure never holds the run.
            const std::unique_ptr<TProgressForm, void (*)(TProgressForm*)> closing(
                &progress, [](TProgressForm* window) { window->accept(); });
            // The report is loaded by a background task. Running it here has the figures ready
            // without a wait, and the check before it allows for a load that is already done.
            if (tasks.pending()) {
                tasks.finish();
            }
            ASSERT_TRUE(progress.loaded());
            auto* plan = progress.findChild<QComboBox*>(QStringLiteral("PlanBox"));
            auto* summary = progress.findChild<QLabel*>(QStringLiteral("PlanSummaryLabel"));
            check(*plan, *summary);
        });
        form->Progress1->trigger();
    };
    // isVisibleTo asks whether the box itself is hidden within its window, so the result does not
    // depend on the window being on screen.
    planRow([](QComboBox& plan, QLabel&) { EXPECT_FALSE(plan.isVisibleTo(plan.window())); });

    // The score goes straight into the store and no question is played, hence a summary with a
    // best score but no answers.
    saveSevensSprintWithBest9();
    planRow([](QComboBox& plan, QLabel& summary) {
        EXPECT_TRUE(plan.isVisibleTo(plan.window()));
        EXPECT_EQ(plan.currentText(), QStringLiteral("sevens"));
        EXPECT_EQ(summary.text(), QStringLiteral("No answers yet. Best sprint score: 9."));
    });
}

// A sprint's clock, with the best score to beat, reads in the learner's language, and its
// questions show the signs of the language's schools as the standard sets do.
TEST_F(PlanMenuTest, ASprintsClockSpeaksTheLearnersLanguage) {
    // Loaded before start(), so that the window is built with the Polish texts in place.
    const InstalledTranslations polish("pl", QStringLiteral(TABULON_TRANSLATIONS_DIR));
    ASSERT_TRUE(polish.found());
    start();
    // The signs are set on the session, apart from the translated texts, and before the first
    // question is made.
    session->useSigns(signStyleOf("pl"));
    saveSevensSprintWithBest9();
    openMenu();
    QAction* item = menuItem(QStringLiteral("&1 sevens"));
    ASSERT_NE(item, nullptr);
    item->trigger();
    // The plan's 60 seconds read as 1:00, and the 9 offered by the helper follows as the score to
    // beat.
    EXPECT_EQ(label("TimeLabel")->text(), QStringLiteral("1:00   Rekord: 9"));
    EXPECT_EQ(label("TimeLabel")->accessibleDescription(), QStringLiteral("Pozosta\u0142y czas"));
    EXPECT_EQ(form->Label1->text().split(QLatin1Char(' ')).value(1), QStringLiteral("\u00B7"));
}

// The plan form's warnings speak the learner's language and name the operation in its words.
TEST(PlanDialogTest, TheFormsWarningsSpeakTheLearnersLanguage) {
    // Every product in the table of 0 is 0, so there is one possible answer where a choice of four
    // needs four different ones.
    plans::Plan zeros;
    zeros.name = "zeros";
    zeros.operations = {Operation::Multiplication};
    zeros.tables = {0};
    // Builds a new dialog on each call, so its texts come from the language installed at that
    // moment. The plan is captured by reference, which lets a later change of its name take
    // effect, and the callback fails the test if the plan is accepted.
    const auto warned = [&zeros] {
        test::RecordingMessages messages;
        PlanDialog editor(
            zeros, messages, [](const plans::Plan&) { ADD_FAILURE() << "kept"; }, nullptr);
        editor.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        return messages.warnings;
    };
    EXPECT_THAT(warned(), ::testing::ElementsAre("Multiplication gives fewer than four different "
                                                 "answers here: add tables, widen the ranges or "
                                                 "type the answers."));
    const InstalledTranslations german("de", QStringLiteral(TABULON_TRANSLATIONS_DIR));
    ASSERT_TRUE(german.found());
    EXPECT_THAT(warned(), ::testing::ElementsAre("Mal gibt hier weniger als vier verschiedene "
                                                 "Ergebnisse: Nimm mehr Reihen, gr\u00F6\u00DFere "
                                                 "Bereiche oder tippe die Antworten."));
    // The table still gives too few answers, yet the name's warning is expected alone, so the form
    // stops at its first objection.
    zeros.name = " ";
    EXPECT_THAT(warned(), ::testing::ElementsAre("Gib dem Plan einen Namen."));
}

// A sprint's median time takes the locale's decimal sign.
TEST(SprintSummaryDialogTest, TheMedianTimeReadsInTheLocalesForm) {
    const auto medianShown = [] {
        SprintSummaryDialog summary(SprintSummary{"sevens", "38", "2", 2400, "38", false}, nullptr);
        for (const QLabel* label : summary.findChildren<QLabel*>()) {
            // The label is found by its shape: "2.4 s" starts with a digit and ends in s, while
            // "sevens" fails the first test and "38" the second. endsWith comes first, so front()
            // is not called on an empty text.
            if (label->text().endsWith(QLatin1Char('s')) && label->text().front().isDigit()) {
                return label->text();
            }
        }
        return QString();
    };
    // The summary is given 2400 milliseconds, shown as seconds with one decimal.
    EXPECT_EQ(medianShown(), QStringLiteral("2.4 s"));
    const InstalledTranslations german("de", QStringLiteral(TABULON_TRANSLATIONS_DIR));
    ASSERT_TRUE(german.found());
    EXPECT_EQ(medianShown(), QStringLiteral("2,4 s"));
}

} // namespace
} // namespace tabulon
