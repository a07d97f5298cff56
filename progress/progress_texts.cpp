/*
 * Turns the figures of a progress report into the sentences and cell texts a window can show.
 * Small formatters for a number, a fact, a duration, a share and a count feed the longer
 * summaries, so changing one of them changes the sentences built on it. Each text is looked up in
 * the translations first and gets its figures through place markers afterwards, which lets a
 * translation reorder them. Nothing is kept between calls: the results depend on the arguments,
 * the language shown and, for moments, the local time zone.
 */
#include "progress_texts.h"

#include "language/qt_translations.h"
#include "practice/practice_session.h"
#include "text/local_time_text.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QStringList>
#include <algorithm>
#include <climits>
#include <cmath>
#include <ctime>

namespace tabulon {

namespace {

// Only counted() looks texts up through this constant. The other calls spell the context out
// because Qt's lupdate gathers texts from literals in the source. Both spellings must stay equal,
// or the counted texts lose their translations.
constexpr char kContext[] = "tabulon::ProgressTexts";
constexpr std::size_t kDueNamed = 5;

// Qt takes a plural count as an int, so a larger count stops at the top instead of wrapping:
// 3000000000 becomes 2147483647, and a negative count becomes 0.
std::int32_t clamped(std::int64_t n) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(n, 0, INT32_MAX));
}

// "1 question", "2 questions": English takes the first text for one, the second for any other
// count; a translation has every plural form of its language under both.
QString counted(std::int64_t n, const char* one, const char* many) {
    // Qt replaces %n even when no translation is installed, so picking the source text here is
    // what makes the English plural right. The texts arrive as variables, which is why callers
    // mark them with QT_TRANSLATE_N_NOOP.
    return QCoreApplication::translate(kContext, n == 1 ? one : many, nullptr, clamped(n));
}

// A moment to the minute in local time: ISO under English, the locale's short form otherwise.
QString minuteShown(std::int64_t seconds) {
    if (!hasTranslations()) {
        return QString::fromStdString(
            localTimeText(static_cast<std::time_t>(seconds), "%Y-%m-%d %H:%M"));
    }
    // With no zone given, fromSecsSinceEpoch yields local time.
    return shownLocale().toString(QDateTime::fromSecsSinceEpoch(seconds), QLocale::ShortFormat);
}

} // namespace

QString numberShown(std::int64_t n) {
    return shownLocale().toString(static_cast<qlonglong>(n));
}

QString factShown(const history::FactFigure& fact, SignStyle signs) {
    // One arg() call with three values fills the places in a single pass, so an inserted text is
    // not itself searched for place markers.
    return QStringLiteral("%1 %2 %3")
        .arg(numberShown(fact.left), QString::fromUtf8(signOf(fact.operation, signs)),
             numberShown(fact.right));
}

QString secondsShown(std::int32_t milliseconds) {
    // Zero or less means that there is no time to show. Anything above is divided as a
    // floating-point number to keep the tenths: 2449 ms is 2.449 and shows as 2.4.
    if (milliseconds <= 0) {
        return QStringLiteral("-");
    }
    return QCoreApplication::translate("tabulon::ProgressTexts", "%1 s")
        .arg(shownLocale().toString(milliseconds / 1000.0, 'f', 1));
}

QString percentShown(std::int64_t right, std::int64_t questions) {
    // successRate takes right and wrong counts, not a total, so 73 right of 100 is passed as 73
    // and 27. The percent sign after the marker has no digit behind it, so arg() leaves it alone.
    return QCoreApplication::translate("tabulon::ProgressTexts", "%1 %")
        .arg(numberShown(successRate(clamped(right), clamped(questions - right))));
}

QString dayShown(const std::string& day) {
    const QString iso = QString::fromStdString(day);
    if (!hasTranslations()) {
        return iso;
    }
    const QLocale locale = shownLocale();
    // The form is found by trial, the full date first. "2026-12" is too short for an ISO date and
    // is caught by the month pattern below; "2027" fits neither and is returned as it came.
    if (const QDate date = QDate::fromString(iso, Qt::ISODate); date.isValid()) {
        return locale.toString(date, QLocale::ShortFormat);
    }
    if (const QDate month = QDate::fromString(iso, QStringLiteral("yyyy-MM")); month.isValid()) {
        return locale.toString(month, QStringLiteral("MMM yyyy"));
    }
    return iso;
}

QString planSummaryShown(const SavedPlanScore& plan,
                         const std::vector<history::PlanFigure>& figures) {
    QString text = QCoreApplication::translate("tabulon::ProgressTexts", "No answers yet.");
    // A plan without a figure, or with one of zero questions, keeps the text set above. Should two
    // figures carry the same plan id, the later one wins.
    for (const history::PlanFigure& figure : figures) {
        if (figure.plan == plan.id && figure.questions > 0) {
            const QString questionCount = counted(
                figure.questions, QT_TRANSLATE_N_NOOP("tabulon::ProgressTexts", "%n question"),
                QT_TRANSLATE_N_NOOP("tabulon::ProgressTexts", "%n questions"));
            text = QCoreApplication::translate("tabulon::ProgressTexts",
                                               "%1, %2 right at the first click, median time %3.")
                       .arg(questionCount, percentShown(figure.rightFirst, figure.questions),
                            secondsShown(figure.medianMs));
        }
    }
    // The score is independent of the figures, so it can follow "No answers yet." too. A stored
    // score of 0 is shown; only an absent one is left out.
    if (plan.bestSprintScore) {
        text += QLatin1Char(' ') +
                QCoreApplication::translate("tabulon::ProgressTexts", "Best sprint score: %1.")
                    .arg(numberShown(*plan.bestSprintScore));
    }
    return text;
}

QString selectionSummaryShown(const std::vector<ChartPoint>& points, ProgressSelection selection) {
    const QString operation = logicText(about(selection.operation).name);
    const QString level = logicText(about(selection.level).name);
    std::int64_t questions = 0;
    std::int64_t right = 0;
    std::int64_t clicks = 0;
    // The share is taken from the summed counts, not from the daily shares: days with 1 of 1 and 1
    // of 9 right make 2 of 10, not the mean of the two percentages.
    for (const auto& point : points) {
        questions += point.questions;
        right += point.rightQuestions;
        clicks += point.clicks;
    }
    // The sum is tested, not the list, so days that hold no questions also end here.
    if (questions == 0) {
        return QCoreApplication::translate("tabulon::ProgressTexts",
                                           "No questions answered yet at %1, %2.")
            .arg(operation, level);
    }
    // Each count is a sentence part of its own, so that each takes its own plural form.
    const QString questionCount =
        counted(questions, QT_TRANSLATE_N_NOOP("tabulon::ProgressTexts", "%n question"),
                QT_TRANSLATE_N_NOOP("tabulon::ProgressTexts", "%n questions"));
    // Each point counts as one day, whether or not it holds questions.
    const QString dayCount = counted(std::int64_t(points.size()),
                                     QT_TRANSLATE_N_NOOP("tabulon::ProgressTexts", "%n day"),
                                     QT_TRANSLATE_N_NOOP("tabulon::ProgressTexts", "%n days"));
    const QString clickCount =
        counted(clicks, QT_TRANSLATE_N_NOOP("tabulon::ProgressTexts", "%n click"),
                QT_TRANSLATE_N_NOOP("tabulon::ProgressTexts", "%n clicks"));
    return QCoreApplication::translate(
               "tabulon::ProgressTexts",
               "%1, %2, all time: %3 on %4, %5 right at the first click (%6 in all).")
        .arg(operation, level, questionCount, dayCount, percentShown(right, questions), clickCount);
}

QString lifetimeShown(std::int64_t right, std::int64_t wrong) {
    // The sum decides, so a history with only one kind of click still gets the full sentence: 5
    // and 0 give "5 right clicks, 0 wrong clicks".
    if (right + wrong <= 0) {
        return QCoreApplication::translate("tabulon::ProgressTexts",
                                           "All operations and levels together: no clicks yet.");
    }
    return QCoreApplication::translate("tabulon::ProgressTexts",
                                       "All operations and levels together: %1, %2.")
        .arg(counted(right, QT_TRANSLATE_N_NOOP("tabulon::ProgressTexts", "%n right click"),
                     QT_TRANSLATE_N_NOOP("tabulon::ProgressTexts", "%n right clicks")),
             counted(wrong, QT_TRANSLATE_N_NOOP("tabulon::ProgressTexts", "%n wrong click"),
                     QT_TRANSLATE_N_NOOP("tabulon::ProgressTexts", "%n wrong clicks")));
}

QString weakReasonShown(const history::FactFigure& fact) {
    // A time above zero marks a fact that was answered right but slowly; zero leaves "missed" as
    // the reason.
    if (fact.slowMs > 0) {
        return QCoreApplication::translate("tabulon::ProgressTexts", "right, but %1")
            .arg(secondsShown(fact.slowMs));
    }
    return QCoreApplication::translate("tabulon::ProgressTexts", "missed");
}

QString missedShown(const history::FactFigure& fact) {
    return QCoreApplication::translate("tabulon::ProgressTexts", "%1 of %2")
        .arg(numberShown(fact.misses), numberShown(fact.showings));
}

QString factStateShown(history::FactState state) {
    switch (state) {
    case history::FactState::Known:
        return QCoreApplication::translate("tabulon::ProgressTexts", "known");
    case history::FactState::Weak:
        return QCoreApplication::translate("tabulon::ProgressTexts", "weak");
    case history::FactState::Learning:
        return QCoreApplication::translate("tabulon::ProgressTexts", "learning");
    // Also catches a state added to the enum later, which would be shown as not asked until it
    // gets a case of its own.
    default:
        return QCoreApplication::translate("tabulon::ProgressTexts", "not asked yet");
    }
}

QString outlookShown(const history::FactOutlook& outlook, std::int64_t now) {
    // The chance is a fraction of 1, rounded to whole per cent: 0.826 becomes 83.
    const QString chance = numberShown(std::lround(outlook.chance * 100));
    if (!outlook.dueAt) {
        return QCoreApplication::translate("tabulon::ProgressTexts",
                                           "chance now %1 %, not due within a year")
            .arg(chance);
    }
    // A fact due at this very second counts as due. outlookSummaryShown compares the same way, so
    // keep the two alike or a fact's own text and the summary will disagree.
    if (*outlook.dueAt <= now) {
        return QCoreApplication::translate("tabulon::ProgressTexts", "chance now %1 %, due now")
            .arg(chance);
    }
    return QCoreApplication::translate("tabulon::ProgressTexts", "chance now %1 %, next due %2")
        .arg(chance, minuteShown(*outlook.dueAt));
}

QString outlookSummaryShown(const history::ProgressReport& report, Operation operation,
                            SignStyle signs) {
    // Points into the report's own list, which the caller's reference keeps in place for the whole
    // call.
    std::vector<const history::FactOutlook*> due;
    for (const history::FactOutlook& outlook : report.outlooks) {
        if (outlook.operation == operation && outlook.dueAt && *outlook.dueAt <= report.outlookAt) {
            due.push_back(&outlook);
        }
    }
    // Facts with equal chances keep the report's order, so the same report names the same facts
    // each time.
    std::stable_sort(due.begin(), due.end(),
                     [](const auto* a, const auto* b) { return a->chance < b->chance; });
    const QString cells = QCoreApplication::translate(
        "tabulon::ProgressTexts",
        "Each cell: the chance now of a right answer within 3 s, in per cent.");
    if (due.empty()) {
        return cells + QLatin1Char(' ') +
               QCoreApplication::translate("tabulon::ProgressTexts", "Nothing is due now.");
    }
    QStringList facts;
    for (std::size_t i = 0; i < std::min(due.size(), kDueNamed); ++i) {
        // factShown takes a FactFigure, so the three members it reads are copied over and the rest
        // keep their defaults.
        history::FactFigure fact;
        fact.operation = due[i]->operation;
        fact.left = due[i]->left;
        fact.right = due[i]->right;
        facts << factShown(fact, signs);
    }
    QString named;
    // Beyond the limit the first five are named and the others counted: 14 due facts end in "and 9
    // more". Exactly five are all named by the last branch, so the count here is at least 1.
    if (due.size() > kDueNamed) {
        const std::int32_t more = clamped(std::int64_t(due.size() - kDueNamed));
        named =
            QCoreApplication::translate("tabulon::ProgressTexts", "%1 and %n more", nullptr, more)
                .arg(facts.join(QStringLiteral(", ")));
    } else if (facts.size() == 1) {
        named = facts.front();
    } else {
        // The last fact must leave the list before the join, or it would be named twice. Two facts
        // give "7 x 8 and 6 x 9".
        const QString last = facts.takeLast();
        named = QCoreApplication::translate("tabulon::ProgressTexts", "%1 and %2")
                    .arg(facts.join(QStringLiteral(", ")), last);
    }
    return cells + QLatin1Char(' ') +
           QCoreApplication::translate("tabulon::ProgressTexts", "Due now: %1.").arg(named);
}

} // namespace tabulon
