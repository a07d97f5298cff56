#include "language/qt_translations.h"
#include "progress/progress_texts.h"

#include <QDate>
#include <QDateTime>
#include <gtest/gtest.h>
#include <tuple>

namespace tabulon {
namespace {

TEST(ProgressTexts, FactsReadAsTheQuestionShowsThem) {
    history::FactFigure fact;
    fact.left = 7;
    fact.right = 8;
    const std::pair<Operation, const char*> rows[] = {{Operation::Addition, "7 + 8"},
                                                      {Operation::Subtraction, "7 - 8"},
                                                      {Operation::Multiplication, "7 x 8"},
                                                      {Operation::Division, "7 \u00F7 8"}};
    for (const auto& [operation, shown] : rows) {
        fact.operation = operation;
        EXPECT_EQ(factShown(fact, SignStyle::Standard).toStdString(), shown);
    }
}

TEST(ProgressTexts, FiguresInWords) {
    EXPECT_EQ(secondsShown(2350).toStdString(), "2.4 s");
    EXPECT_EQ(secondsShown(0).toStdString(), "-");
    EXPECT_EQ(lifetimeShown(0, 0).toStdString(),
              "All operations and levels together: no clicks yet.");
    EXPECT_EQ(lifetimeShown(488, 1).toStdString(),
              "All operations and levels together: 488 right clicks, 1 wrong click.");

    history::FactFigure fact;
    fact.showings = 29;
    fact.misses = 26;
    EXPECT_EQ(missedShown(fact).toStdString(), "26 of 29");
    EXPECT_EQ(weakReasonShown(fact).toStdString(), "missed");
    fact.slowMs = 4200;
    EXPECT_EQ(weakReasonShown(fact).toStdString(), "right, but 4.2 s");
}

// As the set's Statistics: of the questions, rounded to the nearest, halves to the even.
TEST(ProgressTexts, TheShareRightIsOfQuestionsRoundedAsStatisticsRounds) {
    const std::tuple<std::int64_t, std::int64_t, const char*> rows[] = {
        {9, 10, "90 %"}, {335, 460, "73 %"}, {1, 8, "12 %"},
        {3, 8, "38 %"},  {0, 0, "0 %"},      {999, 1000, "100 %"},
    };
    for (const auto& [right, questions, text] : rows) {
        EXPECT_EQ(percentShown(right, questions).toStdString(), text)
            << right << " of " << questions;
    }

    const ProgressSelection chosen{Operation::Multiplication, Level::Easy};
    EXPECT_EQ(selectionSummaryShown({}, chosen).toStdString(),
              "No questions answered yet at Multiplication, Easy.");
    // One set of Statistics' 90 %: nine right, one missed and then answered, two clicks more.
    const auto points =
        chartPoints({{"2026-12-01", Operation::Multiplication, Level::Easy, 12, 10, 10, 9, 2400},
                     {"2026-12-09", Operation::Multiplication, Level::Easy, 1, 1, 1, 1, 2000}},
                    Operation::Multiplication, Level::Easy);
    EXPECT_EQ(selectionSummaryShown({points[0]}, chosen).toStdString(),
              "Multiplication, Easy, all time: 10 questions on 1 day, 90 % right at the first "
              "click (12 clicks in all).");
    EXPECT_EQ(selectionSummaryShown(points, chosen).toStdString(),
              "Multiplication, Easy, all time: 11 questions on 2 days, 91 % right at the first "
              "click (13 clicks in all).");
}

TEST(ProgressTexts, APlansOwnFiguresAndItsBestSprintScore) {
    const std::vector<history::PlanFigure> figures{{3, 12, 9, 2100}, {5, 1, 1, 900}};
    const std::vector<std::pair<SavedPlanScore, std::string>> cases{
        {{3, "sevens", 14},
         "12 questions, 75 % right at the first click, median time 2.1 s. Best sprint score: 14."},
        {{5, "sums", std::nullopt},
         "1 question, 100 % right at the first click, median time 0.9 s."},
        {{7, "new", std::nullopt}, "No answers yet."},
        {{8, "new sprint", 0}, "No answers yet. Best sprint score: 0."},
    };
    for (const auto& [plan, expected] : cases) {
        EXPECT_EQ(planSummaryShown(plan, figures).toStdString(), expected) << plan.name;
    }

    const InstalledTranslations polish("pl", QStringLiteral(TABULON_TRANSLATIONS_DIR));
    ASSERT_TRUE(polish.found());
    EXPECT_EQ(planSummaryShown({3, "sevens", 14}, figures).toStdString(),
              "12 pyta\u0144, 75% dobrze za pierwszym razem, mediana czasu 2,1 s. Najlepszy "
              "sprint: 14.");
    EXPECT_EQ(planSummaryShown({5, "sums", std::nullopt}, {{5, 2, 2, 900}}).toStdString(),
              "2 pytania, 100% dobrze za pierwszym razem, mediana czasu 0,9 s.");
    EXPECT_EQ(planSummaryShown({7, "new", std::nullopt}, figures).toStdString(),
              "Jeszcze nie ma odpowiedzi.");
}

// Under a translation the words, their plural forms, the numbers and the dates are the
// language's, and the signs those of its schools.
TEST(ProgressTexts, InTheLearnersLanguage) {
    const QString translations = QStringLiteral(TABULON_TRANSLATIONS_DIR);
    {
        const InstalledTranslations german("de", translations);
        ASSERT_TRUE(german.found());
        EXPECT_EQ(secondsShown(2350).toStdString(), "2,4 s");
        EXPECT_EQ(lifetimeShown(1488, 1).toStdString(),
                  "Alle Rechenarten und Stufen zusammen: 1.488 richtige Klicks, 1 falscher Klick.");
        history::FactFigure fact;
        fact.operation = Operation::Division;
        fact.left = 56;
        fact.right = 8;
        EXPECT_EQ(factShown(fact, SignStyle::DotColon).toStdString(), "56 : 8");
        EXPECT_EQ(dayShown("2026-12-05"),
                  QLocale(QLocale::German).toString(QDate(2026, 12, 5), QLocale::ShortFormat));
        EXPECT_EQ(dayShown("2027").toStdString(), "2027");
    }
    {
        const InstalledTranslations polish("pl", translations);
        ASSERT_TRUE(polish.found());
        const ProgressSelection chosen{Operation::Addition, Level::Hard};
        const auto onDays = [](int questions, int days) {
            std::vector<ChartPoint> points(static_cast<std::size_t>(days));
            points.front().questions = questions;
            points.front().rightQuestions = questions;
            points.front().clicks = questions;
            return points;
        };
        EXPECT_EQ(selectionSummaryShown(onDays(1, 1), chosen).toStdString(),
                  "Dodawanie, Trudny, od pocz\u0105tku: 1 pytanie w 1 dniu, 100% dobrze za "
                  "pierwszym razem (razem 1 klikni\u0119cie).");
        EXPECT_EQ(selectionSummaryShown(onDays(22, 2), chosen).toStdString(),
                  "Dodawanie, Trudny, od pocz\u0105tku: 22 pytania w 2 dniach, 100% dobrze za "
                  "pierwszym razem (razem 22 klikni\u0119cia).");
        EXPECT_EQ(selectionSummaryShown(onDays(25, 5), chosen).toStdString(),
                  "Dodawanie, Trudny, od pocz\u0105tku: 25 pyta\u0144 w 5 dniach, 100% dobrze za "
                  "pierwszym razem (razem 25 klikni\u0119\u0107).");
    }
    EXPECT_EQ(secondsShown(2350).toStdString(), "2.4 s") << "English again";
}

// The grid's note names at most five due facts, the least likely first, and counts the rest.
TEST(ProgressTexts, TheOutlookNamesFiveDueFactsAndCountsTheRest) {
    history::ProgressReport report;
    report.outlookAt = 1000;
    for (int left = 1; left <= 7; ++left) {
        report.outlooks.push_back({Operation::Multiplication, left, 2, 0.1 * left, 1000});
    }
    report.outlooks.push_back({Operation::Addition, 1, 1, 0.05, 1000});
    report.outlooks.push_back({Operation::Multiplication, 9, 9, 0.01, 5000});
    EXPECT_EQ(outlookSummaryShown(report, Operation::Multiplication, SignStyle::Standard),
              QStringLiteral("Each cell: the chance now of a right answer within 3 s, in per cent. "
                             "Due now: 1 x 2, 2 x 2, 3 x 2, 4 x 2, 5 x 2 and 2 more."));

    const InstalledTranslations german("de", QStringLiteral(TABULON_TRANSLATIONS_DIR));
    ASSERT_TRUE(german.found());
    EXPECT_EQ(outlookSummaryShown(report, Operation::Multiplication, SignStyle::DotColon),
              QStringLiteral("Jedes Feld: die Chance in Prozent, dass die Antwort jetzt in 3 s "
                             "richtig ist. Jetzt dran: 1 \u00B7 2, 2 \u00B7 2, 3 \u00B7 2, "
                             "4 \u00B7 2, 5 \u00B7 2 und 2 weitere."));
    report.outlooks.resize(2);
    EXPECT_EQ(outlookSummaryShown(report, Operation::Multiplication, SignStyle::DotColon),
              QStringLiteral("Jedes Feld: die Chance in Prozent, dass die Antwort jetzt in 3 s "
                             "richtig ist. Jetzt dran: 1 \u00B7 2 und 2 \u00B7 2."));
    const history::FactOutlook later{Operation::Multiplication, 9, 9, 0.97, 1800000000};
    EXPECT_EQ(outlookShown(later, 1000),
              QStringLiteral("Chance jetzt 97 %, wieder dran am ") +
                  QLocale(QLocale::German)
                      .toString(QDateTime::fromSecsSinceEpoch(1800000000), QLocale::ShortFormat));
}

} // namespace
} // namespace tabulon
