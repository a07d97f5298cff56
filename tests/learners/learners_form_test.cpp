/*
 * Drives two learner windows, the list of learners and the overview of their figures, through
 * their buttons, keys and message boxes. Both fixtures build the window over fakes and wait until
 * it is active, since access keys are pressed on it. Boxes that block are answered by handlers set
 * up with whenModal before the press that opens them. Results come back through recorders:
 * switchedTo and progressOf collect ids, messages collects errors and questions, and tasks holds
 * background work until finish() is called. The German tests install the translation before they
 * build the window whose texts they check.
 */
#include "history/history_store.h"
#include "language/qt_translations.h"
#include "learners/learners_form.h"
#include "learners/overview_form.h"
#include "progress/progress_form.h"
#include "tests/support/fakes.h"
#include "tests/support/modal.h"
#include "tests/support/temp_folder.h"

#include <QApplication>
#include <QDate>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>

namespace tabulon {
namespace {

using test::whenModal;

// Types a name into the box that asks for one, as a parent does, and confirms with Enter.
void typeName(const QString& name) {
    // The handler must be in place before the press that opens the box, since a modal box keeps
    // control until it closes. The ASSERT_NE inside leaves only the lambda, so the test itself
    // goes on after that failure.
    whenModal<QInputDialog>([name](QInputDialog& input) {
        auto* edit = input.findChild<QLineEdit*>();
        ASSERT_NE(edit, nullptr);
        // Selecting first makes the typed name replace whatever the box already offers, so that a
        // rename doesn't run two names together.
        edit->selectAll();
        QTest::keyClicks(edit, name);
        QTest::keyClick(edit, Qt::Key_Return);
    });
}

class LearnersFormTest : public ::testing::Test {
protected:
    // Members are initialised before this body runs, so open() finds the registry and the fakes
    // ready. The ASSERT sits in show() because a constructor can't hold one.
    LearnersFormTest() { open(); }

    // A fresh window over the registry, as each opening from the menu makes one.
    void open() {
        // "first" is the id of the learner practising now, and a switch only records the id it was
        // given. The assignment builds the new window before it destroys the old one.
        form = std::make_unique<TLearnersForm>(
            std::make_unique<learners::LearnersModel>(
                registry, "first", [this](const std::string& id) { switchedTo.push_back(id); },
                messages, translatedText),
            [this] { return overview(); }, messages);
        show(*form);
    }

    // A failed wait ends only this function; the test that called open() still carries on.
    static void show(QWidget& window) {
        window.show();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // Just enough to build an overview: it has no rows, and asking it for a learner's progress
    // throws, so a test that strays there fails loudly.
    OverviewServices overview() {
        return {[] { return std::vector<learners::OverviewRow>{}; },
                [](const std::string&) -> ProgressServices { throw std::logic_error("unused"); },
                {},
                {},
                {},
                [] { return std::string("2027-01-03"); },
                tasks,
                messages};
    }

    QStringList shown() const {
        QStringList texts;
        for (int i = 0; i < form->LearnerList->count(); ++i) {
            texts << form->LearnerList->item(i)->text();
        }
        return texts;
    }

    // Both folders must stay declared before registry, whose initialiser reads their paths;
    // members are initialised in the order of declaration.
    test::TempFolder settings;
    test::TempFolder data;
    learners::LearnerRegistry registry{settings.withSeparator(), data.withSeparator(),
                                       learners::randomLearnerId, translatedText};
    test::RecordingMessages messages;
    test::HeldTasks tasks;
    std::vector<std::string> switchedTo;
    // Declared last so that it is destroyed first: its callbacks capture the fixture and use
    // switchedTo, tasks and messages.
    std::unique_ptr<TLearnersForm> form;
};

TEST_F(LearnersFormTest, AParentAddsRenamesRemovesAndRestoresByKeyboard) {
    // A registry over empty folders already lists one learner, whose id is the "first" given to
    // the model.
    EXPECT_EQ(shown(), QStringList{QStringLiteral("First learner (practising now)")});
    EXPECT_FALSE(form->RemoveButton->isEnabled()) << "the learner practising now stays";
    // An access key clicks its button a moment later, as a click by the pointer looks.
    const auto press = [this](Qt::Key key, const QString& selected) {
        // The offscreen platform gives the window back its activation only when told.
        QApplication::setActiveWindow(form.get());
        QTest::keyClick(form.get(), key, Qt::AltModifier);
        // The wait runs the event loop, in which the delayed click and its box are handled, and
        // gives false if the expected text never becomes current. The null check covers moments
        // when the list has no current item.
        return QTest::qWaitFor([&] {
            return form->LearnerList->currentItem() != nullptr &&
                   form->LearnerList->currentItem()->text() == selected;
        });
    };

    // Called before press(), because the box opens and is answered while press() is still waiting.
    typeName(QStringLiteral("Ben"));
    ASSERT_TRUE(press(Qt::Key_A, QStringLiteral("Ben")));
    EXPECT_EQ(shown(), (QStringList{QStringLiteral("First learner (practising now)"),
                                    QStringLiteral("Ben")}));

    typeName(QStringLiteral("Benjamin"));
    ASSERT_TRUE(press(Qt::Key_N, QStringLiteral("Benjamin")));

    // This is the answer to the question asked before a removal. It must be set before the key is
    // pressed.
    messages.nextAnswer = true;
    // A removed learner stays in the list with a mark, which is what lets the restore key work on
    // the same row below.
    ASSERT_TRUE(press(Qt::Key_M, QStringLiteral("Benjamin (removed)")));
    ASSERT_EQ(messages.questions.size(), 1u);
    EXPECT_TRUE(form->RestoreButton->isEnabled());
    EXPECT_FALSE(form->SwitchButton->isEnabled());

    ASSERT_TRUE(press(Qt::Key_T, QStringLiteral("Benjamin")));
    EXPECT_TRUE(messages.errors.empty());
}

TEST_F(LearnersFormTest, ANameRefusedSaysWhyAndIsAskedForAgainAsTyped) {
    QString offeredAgain;
    whenModal<QInputDialog>([&offeredAgain](QInputDialog& input) {
        // Differs from "First learner" only in its capitals, so the refusal shows that names are
        // compared without regard to case. The error then quotes the stored spelling, and the
        // second box the typed one.
        QTest::keyClicks(input.findChild<QLineEdit*>(), QStringLiteral("first LEARNER"));
        // The box that asks again comes only after this one is gone.
        whenModal<QInputDialog>([&offeredAgain](QInputDialog& again) {
            offeredAgain = again.textValue();
            QTest::keyClick(again.findChild<QLineEdit*>(), Qt::Key_Escape);
        });
        QTest::keyClick(input.findChild<QLineEdit*>(), Qt::Key_Return);
    });
    // The checks below follow without a wait, so both boxes have to be over when click() returns.
    // That also keeps the handlers' reference to offeredAgain valid.
    form->AddButton->click();
    ASSERT_EQ(messages.errors.size(), 1u);
    EXPECT_EQ(messages.errors[0], "There is already a learner named \"First learner\"");
    EXPECT_EQ(offeredAgain, QStringLiteral("first LEARNER"));
    EXPECT_EQ(form->LearnerList->count(), 1) << "cancelling the second box adds nobody";
}

// Under a translation the list, the question before a removal and the reasons a name is
// refused speak the learner's language, the names themselves as typed.
TEST_F(LearnersFormTest, SpeaksTheLearnersLanguage) {
    const InstalledTranslations german("de", QStringLiteral(TABULON_TRANSLATIONS_DIR));
    ASSERT_TRUE(german.found());
    registry.add("Ben");
    // The window opened by the fixture's constructor was built before the translation was
    // installed and before Ben was added, so a fresh one is needed.
    form->close();
    open();
    EXPECT_EQ(shown(), (QStringList{QStringLiteral("Erstes Kind (\u00FCbt gerade)"),
                                    QStringLiteral("Ben")}));
    form->LearnerList->setCurrentRow(1);
    form->RemoveButton->click();
    ASSERT_EQ(messages.questions.size(), 1u);
    EXPECT_EQ(messages.questions[0],
              std::make_pair(std::string("Kind entfernen"),
                             std::string("Ben aus der Liste entfernen?\r\rDer Fortschritt "
                                         "bleibt gespeichert, und \u201EZur\u00FCckholen\u201C "
                                         "holt Ben wieder zur\u00FCck.")));
    // value(1) gives an empty string if the row is gone, so a missing learner fails the comparison
    // instead of reading past the end.
    EXPECT_EQ(shown().value(1), QStringLiteral("Ben (entfernt)"));

    whenModal<QInputDialog>([](QInputDialog& input) {
        // One character over the limit of 40 that the message names. The second box is rejected,
        // which leaves exactly one error to compare.
        QTest::keyClicks(input.findChild<QLineEdit*>(), QString(41, QLatin1Char('x')));
        whenModal<QInputDialog>([](QInputDialog& again) { again.reject(); });
        QTest::keyClick(input.findChild<QLineEdit*>(), Qt::Key_Return);
    });
    form->AddButton->click();
    EXPECT_EQ(messages.errors,
              std::vector<std::string>{"Der Name ist l\u00E4nger als 40 Zeichen."});
}

TEST_F(LearnersFormTest, EnterOnALearnerSwitchesToThemAndClosesTheWindow) {
    const std::string anna = registry.add("Anna").id;
    form->close();
    open();
    form->LearnerList->setFocus();
    // The window opens on the learner practising now in row 0, so one step down reaches Anna in
    // row 1.
    QTest::keyClick(form->LearnerList, Qt::Key_Down);
    QTest::keyClick(form->LearnerList, Qt::Key_Return);
    EXPECT_EQ(switchedTo, std::vector<std::string>{anna});
    EXPECT_EQ(form->result(), QDialog::Accepted);
}

// The overview over two learners, Anna and Ben, with `current` practising now.
class OverviewFormTest : public ::testing::Test {
protected:
    void open(const std::string& current) {
        OverviewServices services{[this] {
                                      // Ben's other figures keep their defaults, which gives the
                                      // empty row the tests expect. bensError is read when the
                                      // rows are fetched, so a test must set it before calling
                                      // open().
                                      history::HistorySummary bens;
                                      bens.error = bensError;
                                      return std::vector<learners::OverviewRow>{
                                          {"first",
                                           "Anna",
                                           {3, 1240, 930, 1012, 2, "2027-01-02", ""},
                                           {{3, "Sevens", 23}, {4, "Sums", std::nullopt}}},
                                          {"l00000000000000bb", "Ben", bens}};
                                  },
                                  [this](const std::string& id) {
                                      progressOf.push_back(id);
                                      return ProgressServices{
                                          [] { return history::ProgressReport{}; },
                                          [](QuestionChoice) {}, tasks, messages};
                                  },
                                  {},
                                  {},
                                  {},
                                  [] { return std::string("2027-01-03"); },
                                  tasks,
                                  messages,
                                  current};
        // The order matters: the window is shown and active first, then the held read is checked
        // and run by finish(), and only then are there rows to test.
        overview = std::make_unique<TOverviewForm>(std::move(services));
        overview->show();
        QApplication::setActiveWindow(overview.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(overview.get()));
        ASSERT_TRUE(tasks.pending()) << "the histories are read away from the GUI thread";
        tasks.finish();
        ASSERT_TRUE(overview->loaded());
    }

    // Alt+P on the overview, and the title of the Progress window it opens.
    QString progressTitle() {
        QString title;
        whenModal<TProgressForm>([&](TProgressForm& progress) {
            title = progress.windowTitle();
            progress.reject();
        });
        // Comparing with the earlier count, not with zero, lets this be called again in one test.
        // The wait is needed because the access key's click comes after keyClick() has returned.
        const std::size_t before = progressOf.size();
        QTest::keyClick(overview.get(), Qt::Key_P, Qt::AltModifier);
        EXPECT_TRUE(QTest::qWaitFor([&] { return progressOf.size() > before; }));
        return title;
    }

    test::RecordingMessages messages;
    test::HeldTasks tasks;
    std::vector<std::string> progressOf;
    std::unique_ptr<TOverviewForm> overview;
    // Why Ben's history could not be read, when it could not.
    MarkedText bensError;
};

TEST_F(OverviewFormTest, ShowsTheLearnersSideBySideAndOpensEachOnesProgress) {
    open("");
    QTableWidget* table = overview->OverviewTable;
    ASSERT_EQ(table->rowCount(), 2);
    QStringList cells;
    for (int column = 0; column < table->columnCount(); ++column) {
        cells << table->horizontalHeaderItem(column)->text() + "=" + table->item(0, column)->text();
    }
    // 930 right out of 1240 is 75 %. Anna's second plan, Sums, has no sprint score, so only Sevens
    // is named.
    EXPECT_EQ(cells.join(QStringLiteral("; ")),
              QStringLiteral("Learner=Anna; Sets this week=3; Right first try=75 %; Facts "
                             "known=1012; Facts weak=2; Best sprints=Sevens: 23; Last "
                             "practice=2027-01-02"));
    QStringList bens;
    for (int column = 1; column < table->columnCount(); ++column) {
        bens << table->item(1, column)->text();
    }
    // With no clicks there is no share to work out, so that cell holds a dash and not 0 %. The
    // second dash stands for no sprints, and "never" for no last day.
    EXPECT_EQ(bens.join(QLatin1Char(' ')), QStringLiteral("0 - 0 0 - never"));

    QTest::keyClick(table, Qt::Key_Down);
    EXPECT_EQ(progressTitle(), QStringLiteral("Progress - Ben"));
    EXPECT_EQ(progressOf, std::vector<std::string>{"l00000000000000bb"});
}

// Under a translation the cells take the locale's forms of numbers and dates.
TEST_F(OverviewFormTest, TheCellsReadInTheLocalesForm) {
    const InstalledTranslations german("de", QStringLiteral(TABULON_TRANSLATIONS_DIR));
    ASSERT_TRUE(german.found());
    open("");
    QStringList annas;
    QStringList bens;
    for (int column = 1; column < overview->OverviewTable->columnCount(); ++column) {
        annas << overview->OverviewTable->item(0, column)->text();
        bens << overview->OverviewTable->item(1, column)->text();
    }
    // 1012 gains the German thousands point. The date is worked out by QLocale because its short
    // form depends on Qt's own locale data.
    EXPECT_EQ(
        annas,
        (QStringList{QStringLiteral("3"), QStringLiteral("75 %"), QStringLiteral("1.012"),
                     QStringLiteral("2"), QStringLiteral("Sevens: 23"),
                     QLocale(QLocale::German).toString(QDate(2027, 1, 2), QLocale::ShortFormat)}));
    EXPECT_EQ(bens.last(), QStringLiteral("nie"));
}

TEST_F(OverviewFormTest, AHistoryThatCantBeReadSaysWhyInTheLearnersLanguage) {
    const InstalledTranslations german("de", QStringLiteral(TABULON_TRANSLATIONS_DIR));
    // The path and the exception's own text appear unchanged inside the translated sentence.
    bensError = history::unreadHistory("/data/ben/history.sqlite",
                                       std::runtime_error("file is not a database"));
    open("");
    EXPECT_FALSE(overview->ErrorLabel->isHidden());
    EXPECT_EQ(overview->ErrorLabel->text(),
              QStringLiteral("Der Übungsverlauf „/data/ben/history.sqlite“ konnte nicht gelesen "
                             "werden: file is not a database"));
}

TEST_F(OverviewFormTest, TheLearnerPractisingNowIsChosenFirst) {
    open("l00000000000000bb");
    // Ben's id matches the second row, so Alt+P opens his progress without an arrow key first.
    EXPECT_EQ(overview->OverviewTable->currentRow(), 1);
    EXPECT_EQ(progressTitle(), QStringLiteral("Progress - Ben"));
    EXPECT_EQ(progressOf, std::vector<std::string>{"l00000000000000bb"});
}

} // namespace
} // namespace tabulon
