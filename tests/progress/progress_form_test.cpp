/*
 * Drives the progress window through its named controls, with a scripted report in place of a
 * stored history. The form asks for its report through a task that the fixture holds back, so a
 * test can look at the window before tasks.finish() delivers the report, after it, or after the
 * window has gone. Clicks on the question choices go to a setter that records them, and error
 * messages go to a recorder. The tests cover the chart, the tables, the fact grid, failures,
 * translations, small screens and keyboard use.
 */
#include "history/history_store.h"
#include "language/qt_translations.h"
#include "progress/progress_chart.h"
#include "progress/progress_form.h"
#include "tests/support/fakes.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <stdexcept>

namespace tabulon {
namespace {

using history::FactFigure;
using history::FactState;

// Three days of Easy multiplication and one of Medium addition, so a change of operation or level
// visibly changes the chart. The latest day is multiplication, which decides what the window opens
// with.
history::ProgressReport sampleReport() {
    history::ProgressReport report;
    report.days = {
        {"2026-12-01", Operation::Multiplication, Level::Easy, 20, 10, 16, 10, 3200},
        {"2026-12-01", Operation::Addition, Level::Medium, 10, 9, 10, 9, 4100},
        {"2026-12-02", Operation::Multiplication, Level::Easy, 30, 24, 26, 22, 2500},
        {"2026-12-05", Operation::Multiplication, Level::Easy, 10, 10, 10, 10, 1800},
    };
    // Set apart from the days above, whose right clicks add up to 53 and not 43, so the lifetime
    // line has to come from these two figures.
    report.lifetimeRight = 43;
    report.lifetimeWrong = 27;
    // The two reasons for being weak: 7 x 8 was missed 4 times in 6 showings, while 8 ÷ 4 was not
    // missed but took 4200 ms, the extra last figure.
    report.weakest = {
        {Operation::Multiplication, Level::Easy, 7, 8, 6, 4, 4300, FactState::Weak},
        {Operation::Division, Level::Easy, 8, 4, 3, 0, 3900, FactState::Weak, 4200},
    };
    report.missedMost = {
        {Operation::Multiplication, Level::Easy, 7, 8, 29, 26, 0, FactState::Known}};
    for (std::int32_t left = 1; left <= 9; ++left) {
        for (std::int32_t right = 1; right <= 9; ++right) {
            report.grid.push_back(
                {Operation::Multiplication, Level::Easy, left, right, 0, 0, 0, FactState::Unseen});
        }
    }
    // The loops above fill the grid row by row, so a fact sits at (left - 1) * 9 + (right - 1); 7
    // x 8 is at 6 * 9 + 7 = 61. The division facts are added after the 81, which leaves these
    // positions as they are.
    report.grid[std::size_t(6 * 9 + 7)].state = FactState::Weak;     // 7 x 8
    report.grid[std::size_t(1 * 9 + 2)].state = FactState::Known;    // 2 x 3
    report.grid[std::size_t(4 * 9 + 4)].state = FactState::Learning; // 5 x 5
    report.grid.push_back({Operation::Division, Level::Easy, 8, 4, 3, 2, 3900, FactState::Weak});
    report.grid.push_back({Operation::Division, Level::Easy, 1, 2, 0, 0, 0, FactState::Unseen});
    // The answer given comes first, then the right one: 54 was clicked for 7 x 8, which is 56.
    report.lastSetMistakes = {{Operation::Multiplication, 7, 8, "54", "56"},
                              {Operation::Multiplication, 6, 9, "56", "54"}};
    return report;
}

// The window over a scripted report, whose loading waits until the test lets it run.
class ProgressFormTest : public ::testing::Test {
protected:
    // Returns with the window on screen and its report still waiting in tasks. The setter refers
    // to the fixture, so a form must not outlive the test that made it.
    std::unique_ptr<TProgressForm> opened(std::function<history::ProgressReport()> load) {
        auto form = std::make_unique<TProgressForm>(ProgressServices{
            std::move(load), [this](QuestionChoice choice) { setTo.push_back(choice); }, tasks,
            messages});
        form->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        return form;
    }
    // The report is copied into the loader. When this returns, the held task has run and the
    // window is filled.
    std::unique_ptr<TProgressForm> loaded(history::ProgressReport report = sampleReport()) {
        auto form = opened([report] { return report; });
        tasks.finish();
        return form;
    }
    // Finds a control by its object name and type, so renaming one in the form breaks these tests.
    // A failed search is recorded here under the name that was asked for.
    template <typename T> static T* control(TProgressForm& form, const char* name) {
        auto* found = form.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // A cell without an item reads as empty text, which lets a test compare whole rows.
    static QString cell(QTableWidget* table, int row, int column) {
        return table->item(row, column) != nullptr ? table->item(row, column)->text() : QString();
    }
    // Reads the points the chart holds rather than its pixels, so it shows which days were
    // selected, in their order.
    static std::vector<std::string> chartDays(TProgressForm& form) {
        std::vector<std::string> days;
        for (const auto& point : control<ProgressChart>(form, "Chart")->points()) {
            days.push_back(point.day);
        }
        return days;
    }

    test::HeldTasks tasks;
    test::RecordingMessages messages;
    std::vector<QuestionChoice> setTo;
};

TEST_F(ProgressFormTest, OpensBeforeTheReportAndFillsInWhenItComes) {
    auto form = opened([] { return sampleReport(); });
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Progress"));
    // Up to finish() the window has to manage without a report: the chart gives a message instead
    // of points, and the question choice is disabled because the stored option is not known yet.
    ASSERT_TRUE(tasks.pending());
    EXPECT_FALSE(form->loaded());
    EXPECT_TRUE(chartDays(*form).empty());
    EXPECT_FALSE(control<ProgressChart>(*form, "Chart")->message().isEmpty());
    EXPECT_FALSE(control<QRadioButton>(*form, "WeakFactsChoice")->isEnabled());

    tasks.finish();
    EXPECT_TRUE(form->loaded());
    // At the latest day's operation and level.
    EXPECT_EQ(control<QComboBox>(*form, "OperationBox")->currentText(),
              QStringLiteral("Multiplication"));
    EXPECT_EQ(control<QComboBox>(*form, "LevelBox")->currentText(), QStringLiteral("Easy"));
    EXPECT_EQ(chartDays(*form),
              (std::vector<std::string>{"2026-12-01", "2026-12-02", "2026-12-05"}));
    // The three days have 16 + 26 + 10 = 52 questions, 10 + 22 + 10 = 42 of them right at the
    // first click: 80.8, shown as 81 %. The clicks are 20 + 30 + 10 = 60.
    EXPECT_EQ(control<QLabel>(*form, "SummaryLabel")->text(),
              QStringLiteral("Multiplication, Easy, all time: 52 questions on 3 days, 81 % right "
                             "at the first click (60 clicks in all)."));
    EXPECT_EQ(control<QLabel>(*form, "LifetimeLabel")->text(),
              QStringLiteral("All operations and levels together: 43 right clicks, 27 wrong "
                             "clicks."));
    EXPECT_TRUE(control<QLabel>(*form, "ErrorLabel")->isHidden());
}

TEST_F(ProgressFormTest, TheChartFollowsTheChosenOperationAndLevel) {
    auto form = loaded();
    // Index 0 is Addition. The sample has addition at Medium alone, so at Easy the chart is empty
    // and its message names the selection; index 1 of the level box brings the day back.
    control<QComboBox>(*form, "OperationBox")->setCurrentIndex(0);
    EXPECT_TRUE(chartDays(*form).empty());
    EXPECT_EQ(control<ProgressChart>(*form, "Chart")->message().toStdString(),
              "No questions answered yet at Addition, Easy. Choose another operation or level "
              "above.");
    control<QComboBox>(*form, "LevelBox")->setCurrentIndex(1);
    EXPECT_EQ(chartDays(*form), std::vector<std::string>{"2026-12-01"});
}

TEST_F(ProgressFormTest, TheChartDrawsEachDaysMarksWhereItsFiguresSay) {
    auto form = loaded();
    auto* chart = control<ProgressChart>(*form, "Chart");
    chart->resize(700, 300);
    const QImage image = chart->grab().toImage();
    // The marks are given in the widget's own units, but the grabbed image has more pixels on a
    // scaled screen, so positions are multiplied by the ratio before a pixel is read.
    const double ratio = image.devicePixelRatio();
    const auto colourAt = [&](QPointF at) {
        return image.pixelColor(QPoint(int(at.x() * ratio), int(at.y() * ratio)));
    };
    const QColor background = chart->palette().color(QPalette::Window);
    // Later days are further right; more right answers stand higher.
    EXPECT_LT(chart->percentMark(0).x(), chart->percentMark(1).x());
    // y grows downwards, so a smaller y is higher. Day 2 has 10 of 10 right, day 0 has 10 of 16.
    EXPECT_LT(chart->percentMark(2).y(), chart->percentMark(0).y());
    // Slower answers stand higher on the time axis.
    EXPECT_LT(chart->timeMark(0).y(), chart->timeMark(2).y());
    // Both marks must be painted where the chart says they are, and in different colours, so that
    // the two series can be told apart.
    for (std::size_t day = 0; day < 3; ++day) {
        EXPECT_NE(colourAt(chart->percentMark(day)), background) << day;
        EXPECT_NE(colourAt(chart->timeMark(day)), background) << day;
        EXPECT_NE(colourAt(chart->percentMark(day)), colourAt(chart->timeMark(day))) << day;
    }
}

TEST_F(ProgressFormTest, ListsTheWeakFactsTheMissedMostAndTheLastSetsMistakes) {
    auto form = loaded();
    auto* weakest = control<QTableWidget>(*form, "WeakestTable");
    ASSERT_EQ(weakest->rowCount(), 2);
    EXPECT_TRUE(weakest->isVisible());
    const auto row = [&](QTableWidget* table, int r) {
        QStringList cells;
        for (int column = 0; column < table->columnCount(); ++column) {
            cells << cell(table, r, column);
        }
        return cells;
    };
    // Times change from milliseconds to seconds with one decimal: 4300 becomes 4.3 s. The last
    // column gives the reason, a miss or an answer that was right but slow.
    EXPECT_EQ(row(weakest, 0), (QStringList{"7 x 8", "Easy", "6", "4", "4.3 s", "missed"}));
    EXPECT_EQ(row(weakest, 1),
              (QStringList{"8 \u00F7 4", "Easy", "3", "0", "3.9 s", "right, but 4.2 s"}));

    auto* missed = control<QTableWidget>(*form, "MissedMostTable");
    ASSERT_EQ(missed->rowCount(), 1);
    EXPECT_EQ(row(missed, 0), (QStringList{"7 x 8", "Easy", "26 of 29", "known"}));

    auto* mistakes = control<QTableWidget>(*form, "MistakesTable");
    ASSERT_EQ(mistakes->rowCount(), 2);
    EXPECT_EQ((QStringList{cell(mistakes, 1, 0), cell(mistakes, 1, 1), cell(mistakes, 1, 2)}),
              (QStringList{"6 x 9", "56", "54"}));
    EXPECT_TRUE(control<QLabel>(*form, "MistakesNone")->isHidden());

    // Three right in a row take a fact off the weak list, not off the missed-most list.
    history::ProgressReport recovered = sampleReport();
    // Only the weak list is emptied, so the missed-most table has to keep its row. With answers in
    // the history the text says "now"; a history without any gets a different one.
    recovered.weakest.clear();
    auto again = loaded(recovered);
    EXPECT_EQ(control<QLabel>(*again, "WeakestNone")->text(),
              QStringLiteral("No weak facts now: the last three showings of each fact were "
                             "right within 3 s."));
    EXPECT_EQ(control<QTableWidget>(*again, "MissedMostTable")->rowCount(), 1);
}

TEST_F(ProgressFormTest, TheGridMarksEachFactsStateBesideItsColour) {
    auto form = loaded();
    auto* grid = control<QTableWidget>(*form, "FactGrid");
    ASSERT_EQ(grid->rowCount(), 9);
    ASSERT_EQ(grid->columnCount(), 9);
    // Row and column are one less than the operands: item(6, 7) is 7 x 8. The marks differ in text
    // as well as colour, so the states can be read without seeing colours.
    const QTableWidgetItem* weak = grid->item(6, 7);
    const QTableWidgetItem* known = grid->item(1, 2);
    const QTableWidgetItem* unseen = grid->item(0, 0);
    EXPECT_EQ(weak->text(), QStringLiteral("!"));
    EXPECT_EQ(known->text(), QStringLiteral("\u2713"));
    EXPECT_EQ(unseen->text(), QStringLiteral("\u00B7"));
    EXPECT_EQ(grid->item(4, 4)->text(), QStringLiteral("\u25CB")) << "answered well, not yet known";
    EXPECT_NE(weak->background().color(), known->background().color());
    // The counts come from the grid's own entry, 0 and 0, not from the list of weakest facts,
    // which has 6 and 4 for the same fact.
    EXPECT_EQ(weak->data(Qt::AccessibleTextRole).toString(),
              QStringLiteral("7 x 8: weak, shown 0, missed 0"));

    // This box has its own order, with Division at index 1, and does not follow the chart's
    // operation box.
    control<QComboBox>(*form, "GridOperationBox")->setCurrentIndex(1);
    EXPECT_EQ(grid->item(7, 3)->text(), QStringLiteral("!"));
    EXPECT_EQ(grid->item(7, 3)->data(Qt::AccessibleTextRole).toString(),
              QStringLiteral("8 \u00F7 4: weak, shown 3, missed 2"));
    // A pair the level never asks has no state to show.
    EXPECT_EQ(grid->item(0, 1)->text(), QString());
    EXPECT_EQ(grid->item(0, 1)->data(Qt::AccessibleTextRole).toString(),
              QStringLiteral("1 \u00F7 2: not a question at Easy"));
}

TEST_F(ProgressFormTest, TheThreeChoicesShowTheOptionAndSetIt) {
    history::ProgressReport report = sampleReport();
    report.questionChoice = QuestionChoice::WeakFacts;
    auto form = loaded(report);
    auto* levels = control<QRadioButton>(*form, "LevelsChoice");
    auto* weak = control<QRadioButton>(*form, "WeakFactsChoice");
    auto* adaptive = control<QRadioButton>(*form, "AdaptiveChoice");
    EXPECT_TRUE(weak->isEnabled());
    EXPECT_TRUE(weak->isChecked());
    EXPECT_FALSE(levels->isChecked() || adaptive->isChecked());
    // Showing the stored option must not count as choosing it, or opening the window would write
    // the setting again.
    EXPECT_TRUE(setTo.empty());
    adaptive->click();
    EXPECT_TRUE(adaptive->isChecked());
    // Space on a focused radio button selects it, so the option can be set without a mouse.
    QTest::keyClick(weak, Qt::Key_Space);
    EXPECT_TRUE(weak->isChecked());
    levels->click();
    // One call for each choice made, in order. The button that loses its check on a change must
    // not report a choice of its own.
    EXPECT_EQ(setTo,
              (std::vector<QuestionChoice>{QuestionChoice::Adaptive, QuestionChoice::WeakFacts,
                                           QuestionChoice::Levels}));
}

// With adaptive practice each cell of the grid shows the fact's chance now, and its text says
// when it is due; the note under the grid names the facts due now.
TEST_F(ProgressFormTest, WithAdaptivePracticeTheGridShowsEachFactsChanceAndWhenItIsDue) {
    history::ProgressReport report = sampleReport();
    report.questionChoice = QuestionChoice::Adaptive;
    // The moment the outlooks are measured against, in seconds. A fact due exactly then (7 x 8) or
    // earlier (6 x 9) is due now; one without a time is not due within a year.
    report.outlookAt = 1'800'000'000;
    report.outlooks = {{Operation::Multiplication, 7, 8, 0.42, 1'800'000'000},
                       {Operation::Multiplication, 2, 3, 0.97, std::nullopt},
                       {Operation::Multiplication, 6, 9, 0.55, 1'700'000'000}};
    auto form = loaded(report);
    auto* grid = control<QTableWidget>(*form, "FactGrid");
    // The chance of 0.42 replaces the mark for the weak state, in whole per cent.
    EXPECT_EQ(grid->item(6, 7)->text(), QStringLiteral("42"));
    EXPECT_EQ(grid->item(6, 7)->data(Qt::AccessibleTextRole).toString(),
              QStringLiteral("7 x 8: chance now 42 %, due now"));
    EXPECT_EQ(grid->item(1, 2)->data(Qt::AccessibleTextRole).toString(),
              QStringLiteral("2 x 3: chance now 97 %, not due within a year"));
    auto* note = control<QLabel>(*form, "OutlookNote");
    EXPECT_FALSE(note->isHidden());
    EXPECT_EQ(note->text(), QStringLiteral("Each cell: the chance now of a right answer within "
                                           "3 s, in per cent. Due now: 7 x 8 and 6 x 9."));

    // Chosen while the window is open, the outlooks show at once; until then the grid is as
    // it always was.
    report.questionChoice = QuestionChoice::Levels;
    auto before = loaded(report);
    auto* plainGrid = control<QTableWidget>(*before, "FactGrid");
    EXPECT_NE(plainGrid->item(6, 7)->text(), QStringLiteral("42"));
    EXPECT_TRUE(control<QLabel>(*before, "OutlookNote")->isHidden());
    // No further task is run after this click, so the chances must come from the report already
    // loaded.
    control<QRadioButton>(*before, "AdaptiveChoice")->click();
    EXPECT_EQ(plainGrid->item(6, 7)->text(), QStringLiteral("42"));
    EXPECT_FALSE(control<QLabel>(*before, "OutlookNote")->isHidden());
}

TEST_F(ProgressFormTest, ASetterThatFailsIsReported) {
    // Built here and not by opened(), whose setter only records. The window is not shown, and the
    // click below works all the same.
    auto form = std::make_unique<TProgressForm>(ProgressServices{
        [] { return sampleReport(); },
        [](QuestionChoice) { throw std::runtime_error("Cannot write the settings file"); }, tasks,
        messages});
    tasks.finish();
    control<QRadioButton>(*form, "AdaptiveChoice")->click();
    // The exception's text reaches the learner as a sentence, with a full stop added.
    EXPECT_EQ(messages.errors, std::vector<std::string>{"Cannot write the settings file."});
    EXPECT_TRUE(control<QRadioButton>(*form, "LevelsChoice")->isChecked())
        << "the choice stays what the settings file holds";
}

TEST_F(ProgressFormTest, AnEmptyHistoryShowsAFriendlyEmptyState) {
    // A report with nothing set stands for a learner who has not answered yet. Every table is then
    // hidden and a line of text takes its place.
    auto form = loaded(history::ProgressReport{});
    EXPECT_TRUE(chartDays(*form).empty());
    EXPECT_EQ(control<ProgressChart>(*form, "Chart")->message(),
              QStringLiteral("No answers yet. Play a set, and your progress shows here."));
    // isHidden() asks about the table itself, whatever the state of the widgets around it.
    EXPECT_TRUE(control<QTableWidget>(*form, "WeakestTable")->isHidden());
    EXPECT_EQ(control<QLabel>(*form, "WeakestNone")->text(), QStringLiteral("No weak facts yet."));
    EXPECT_TRUE(control<QTableWidget>(*form, "MistakesTable")->isHidden());
    EXPECT_EQ(control<QLabel>(*form, "MistakesNone")->text(),
              QStringLiteral("No mistakes in the last set."));
    EXPECT_TRUE(control<QTableWidget>(*form, "MissedMostTable")->isHidden());
    EXPECT_EQ(control<QLabel>(*form, "MissedMostNone")->text(),
              QStringLiteral("No question missed in the last 28 days of practice."));
    EXPECT_EQ(control<QLabel>(*form, "LifetimeLabel")->text(),
              QStringLiteral("All operations and levels together: no clicks yet."));
    // The cell exists but is empty: the report holds no fact for 5 x 5, not even an unseen one.
    EXPECT_EQ(control<QTableWidget>(*form, "FactGrid")->item(4, 4)->text(), QString());
}

TEST_F(ProgressFormTest, AHistoryThatCantBeReadShowsWhyAndTheWindowStays) {
    // An error can come together with figures. The window then shows both: the reason in the label
    // and the three days in the chart.
    history::ProgressReport report = sampleReport();
    report.error = "The practice history is damaged: file is not a database";
    auto form = loaded(report);
    auto* error = control<QLabel>(*form, "ErrorLabel");
    EXPECT_FALSE(error->isHidden());
    EXPECT_EQ(error->text().toStdString(), report.error.english());
    // Plain text, so that characters in a path or a database message are not taken for markup.
    EXPECT_EQ(error->textFormat(), Qt::PlainText);
    EXPECT_EQ(chartDays(*form).size(), 3U);

    // The second way to fail: the loader throws and there is no report at all. The exception's
    // text goes to the label and the chart points to it.
    auto failing =
        opened([]() -> history::ProgressReport { throw std::runtime_error("database is locked"); });
    tasks.finish();
    EXPECT_EQ(control<QLabel>(*failing, "ErrorLabel")->text(),
              QStringLiteral("database is locked"));
    EXPECT_TRUE(failing->isVisible());
    EXPECT_EQ(control<ProgressChart>(*failing, "Chart")->message(),
              QStringLiteral("The practice history could not be read; see above."));
    // The choice of questions is a setting and not part of the history, so it can still be used.
    EXPECT_TRUE(control<QRadioButton>(*failing, "WeakFactsChoice")->isEnabled());
}

TEST_F(ProgressFormTest, AHistoryThatCantBeReadSaysWhyInTheLearnersLanguage) {
    // Installed before the form is made and, being declared first, removed after the form is
    // destroyed.
    const InstalledTranslations german("de", QStringLiteral(TABULON_TRANSLATIONS_DIR));
    history::ProgressReport report = sampleReport();
    // The error keeps the path and the cause apart from the sentence around them, so the sentence
    // can be translated while the cause stays as the database gave it.
    report.error = history::unreadHistory("/data/history.sqlite",
                                          std::runtime_error("file is not a database"));
    auto form = loaded(report);
    EXPECT_EQ(control<QLabel>(*form, "ErrorLabel")->text(),
              QStringLiteral("Der Übungsverlauf „/data/history.sqlite“ konnte nicht gelesen "
                             "werden: file is not a database"));
}

TEST_F(ProgressFormTest, AReportThatComesAfterTheWindowClosedIsDropped) {
    int built = 0;
    auto form = opened([&built] {
        ++built;
        return sampleReport();
    });
    // Closes the window while its report is still waiting. The task must neither reach the
    // destroyed form nor be lost, so built becomes 1 and no error is reported.
    form.reset();
    ASSERT_TRUE(tasks.pending());
    tasks.finish();
    EXPECT_EQ(built, 1);
    EXPECT_TRUE(messages.errors.empty());
}

// 1280 x 1024 at 200 %: the window shrinks to the screen and scrolls what no longer fits.
TEST_F(ProgressFormTest, TheWindowFitsASmallScreenAndScrollsItsContents) {
    auto form = loaded();
    // A window cannot be made smaller than the larger of its hint and its set minimum, so both
    // count. At 200 % the screen measures 640 x 512 in the window's units; 600 x 440 leaves a
    // margin.
    const QSize least = form->minimumSizeHint().expandedTo(form->minimumSize());
    EXPECT_LE(least.width(), 600);
    EXPECT_LE(least.height(), 440);
    form->resize(600, 440);
    // Lets the new size pass through the layout before the scroll bar and positions are read.
    QApplication::processEvents();
    auto* scroll = control<QScrollArea>(*form, "ProgressScroll");
    EXPECT_TRUE(scroll->isAncestorOf(control<ProgressChart>(*form, "Chart")));
    EXPECT_TRUE(scroll->verticalScrollBar()->isVisible());
    // Close lies outside the scrolled area, so it can be reached without scrolling.
    EXPECT_FALSE(scroll->isAncestorOf(control<QPushButton>(*form, "CloseButton")))
        << "Close stays in sight";
    EXPECT_TRUE(form->rect().contains(control<QPushButton>(*form, "CloseButton")->geometry()));
}

TEST_F(ProgressFormTest, TheKeyboardReachesEveryControlInReadingOrderAndEscapeCloses) {
    auto form = loaded();
    // Keyboard focus belongs to the active window, so the test waits for activation before it
    // looks at the focused control.
    QApplication::setActiveWindow(form.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    // The three question choices make one stop, at the checked button, so only LevelsChoice is
    // listed. The tables must let Tab leave them and not use it to move between cells.
    const std::vector<const char*> order = {"OperationBox",    "LevelBox",      "WeakestTable",
                                            "MissedMostTable", "MistakesTable", "GridOperationBox",
                                            "FactGrid",        "LevelsChoice",  "CloseButton"};
    control<QWidget>(*form, order.front())->setFocus();
    for (std::size_t i = 0; i < order.size(); ++i) {
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        EXPECT_EQ(focused->objectName().toStdString(), order[i]);
        EXPECT_FALSE(focused->accessibleName().isEmpty()) << order[i];
        QTest::keyClick(focused, Qt::Key_Tab);
    }
    // The last Tab was pressed on Close and has to lead round to the first control.
    EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), order.front());

    for (const char* name : order) {
        // Escape closes the window, so every control is tried in a fresh one.
        auto reopened = loaded();
        QApplication::setActiveWindow(reopened.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(reopened.get()));
        QWidget* start = control<QWidget>(*reopened, name);
        start->setFocus();
        QTest::keyClick(start, Qt::Key_Escape);
        EXPECT_FALSE(reopened->isVisible()) << name;
    }
}

// In every language each access letter of the window leads to one control.
TEST_F(ProgressFormTest, EachAccessLetterIsTheWindowsOnceInEveryLanguage) {
    for (const char* code : {"en", "de", "fr", "es", "tr", "nl", "pl"}) {
        // In place before the form is built, so that its captions come out in this language.
        const InstalledTranslations translations(code, QStringLiteral(TABULON_TRANSLATIONS_DIR));
        // A saved plan shows the plans' row with its letter too.
        auto form = std::make_unique<TProgressForm>(ProgressServices{[] { return sampleReport(); },
                                                                     [](QuestionChoice) {},
                                                                     tasks,
                                                                     messages,
                                                                     SignStyle::Standard,
                                                                     {{1, "Tables", 12}}});
        tasks.finish();
        std::map<int, QString> letters;
        QStringList captions;
        for (const QAbstractButton* button : form->findChildren<QAbstractButton*>()) {
            // The form is not shown here, so isVisible() would be false for all its buttons.
            // isVisibleTo() asks whether a button would be seen once the form is.
            if (button->isVisibleTo(form.get())) {
                captions << button->text();
            }
        }
        for (const QLabel* label : form->findChildren<QLabel*>()) {
            // A label's letter moves the focus to its buddy, so a label without one has no control
            // to lead to and is left out.
            if (label->buddy() != nullptr && label->isVisibleTo(form.get())) {
                captions << label->text();
            }
        }
        for (const QString& caption : captions) {
            if (const QKeySequence letter = QKeySequence::mnemonic(caption); !letter.isEmpty()) {
                // emplace() does not overwrite: if the letter is taken, isNew is false and place
                // still holds the earlier caption, so the message can name both.
                const auto [place, isNew] = letters.emplace(letter[0].toCombined(), caption);
                EXPECT_TRUE(isNew) << code << ": " << caption.toStdString() << " and "
                                   << place->second.toStdString();
            }
        }
        // Without this the test would also pass if the captions lost their letters in some
        // language.
        EXPECT_GE(letters.size(), 7U) << code;
    }
}

} // namespace
} // namespace tabulon
