/*
 * Checks the printed progress report from its wording to the finished PDF, and the overview's
 * buttons that save it. annasFigures() supplies one set of figures, which reportText() turns into
 * sentences and writeProgressPdf() puts on pages. The PDF is then read back by outside tools
 * started through run(): pdftotext for the words and pdftoppm for page images, which
 * hasColourNear() searches for the chart and grid colours. The translation test stops at the
 * sentences and needs no PDF. In the button test, work is held by tasks, so each click is followed
 * by finish() before its file or record is checked.
 */
#include "language/qt_translations.h"
#include "learners/overview_form.h"
#include "learners/progress_pdf.h"
#include "learners/report_text.h"
#include "tests/support/fakes.h"
#include "tests/support/temp_folder.h"

#include <QDate>
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <array>
#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>

namespace tabulon {
namespace {

namespace fs = std::filesystem;

// What a command prints, and whether it succeeded.
std::pair<std::string, bool> run(const std::string& command) {
    // The deleter closes the pipe if an exception leaves early, for instance while out grows.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
    std::string out;
    std::array<char, 4096> chunk{};
    std::size_t count = 0;
    // Reads until fread() gives 0, so the output is drained before the pipe is closed and the
    // command isn't cut off while still printing. Only standard output arrives here.
    while (pipe && (count = std::fread(chunk.data(), 1, chunk.size(), pipe.get())) > 0) {
        out.append(chunk.data(), count);
    }
    // release() gives up ownership so that the pipe is closed once, here, where the exit status
    // can be seen. Only status 0 counts as success.
    return {out, ::pclose(pipe.release()) == 0};
}

// Two days of multiplication, a weak fact and a few known ones in the grid.
history::ProgressReport annasFigures() {
    history::ProgressReport report;
    // The multiplication days have 10 questions each, with 6 and 9 right at the first click: 15 of
    // 20, the 75 % the report must print. Addition has 10 of 10 on its single day.
    report.days = {
        {"2026-12-30", Operation::Multiplication, Level::Easy, 12, 8, 10, 6, 2400},
        {"2027-01-02", Operation::Multiplication, Level::Easy, 11, 10, 10, 9, 1800},
        {"2027-01-02", Operation::Addition, Level::Medium, 10, 10, 10, 10, 1500},
    };
    // Agrees with the days above: 8 + 10 + 10 right clicks are 28, and 12 + 11 + 10 clicks in all
    // are 33, which leaves 5 wrong.
    report.lifetimeRight = 28;
    report.lifetimeWrong = 5;
    history::FactFigure weak;
    weak.operation = Operation::Multiplication;
    weak.left = 7;
    weak.right = 8;
    weak.showings = 5;
    weak.misses = 3;
    weak.state = history::FactState::Weak;
    report.weakest = {weak};
    // Fills two tables of 81, multiplication and then division, each row by row from 1 and 1 to 9
    // and 9. For i = 19 the cell is 3 and 2, the last one known; i = 81 starts again at 1 and 1.
    for (int i = 0; i < 162; ++i) {
        history::FactFigure cell;
        cell.operation = i < 81 ? Operation::Multiplication : Operation::Division;
        cell.left = i % 81 / 9 + 1;
        cell.right = i % 9 + 1;
        cell.state = i < 20 ? history::FactState::Known : history::FactState::Unseen;
        report.grid.push_back(cell);
    }
    // Index 61 is left 7 and right 8 in the multiplication half, the same fact as in weakest. It
    // has to come after the loop, which leaves that cell unseen.
    report.grid[6 * 9 + 7].state = history::FactState::Weak;
    // A saved plan played on the day after, and a plan since deleted.
    report.plans = {{3, 20, 18, 1500, "2027-01-03", "2027-01-03"},
                    {8, 4, 2, 3000, "2026-12-29", "2026-12-29"}};
    return report;
}

// Adds up the differences of the three channels and accepts a sum below 30, which allows for small
// shifts in rendering. The grid's two colours are 55 + 25 + 9 = 89 apart, so no pixel can pass for
// both, and white paper is 95 from the weak colour.
bool hasColourNear(const QImage& page, QColor wanted) {
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            const QColor c = page.pixelColor(x, y);
            if (std::abs(c.red() - wanted.red()) + std::abs(c.green() - wanted.green()) +
                    std::abs(c.blue() - wanted.blue()) <
                30) {
                return true;
            }
        }
    }
    return false;
}

TEST(ProgressPdf, TheReportOpensAndItsPagesShowTheLearnersFigures) {
#ifdef _WIN32
    GTEST_SKIP() << "the report is read back by the build machine's pdftotext";
#endif
    test::TempFolder folder;
    const std::string pdf = (folder.path() / "anna.pdf").string();
    const history::ProgressReport figures = annasFigures();
    // The plan ids cover four cases against the figures: 3 has answers and a sprint score, 5 has
    // neither, 6 has only a score, and 8 has answers but isn't among the saved plans, so it is
    // printed as deleted.
    writeProgressPdf(
        pdf,
        learners::reportText(
            "Anna \U0001F600", figures, "2027-01-03",
            {{3, "Sevens typed", 23}, {5, "Unplayed", std::nullopt}, {6, "Best only", 9}}),
        figures);

    // The final dash sends the text to standard output, where run() collects it. The quotes keep
    // the path one word for the shell.
    auto [text, read] = run("pdftotext -enc UTF-8 '" + pdf + "' -");
    ASSERT_TRUE(read) << "pdftotext could not read the report";
    // The font's ligatures come out as one character each.
    for (const auto& [ligature, letters] :
         {std::pair<std::string, std::string>{"\uFB01", "fi"}, {"\uFB02", "fl"}}) {
        // Sizes are in bytes: a ligature takes three in UTF-8 and its letters two. Searching from
        // the start again still ends, as the letters never contain a ligature.
        for (auto at = text.find(ligature); at != std::string::npos; at = text.find(ligature)) {
            text.replace(at, ligature.size(), letters);
        }
    }
    // The period is wider than the days, which run from 2026-12-30 to 2027-01-02, because the
    // plans' dates count too. The plans' shares are 18 of 20, or 90 %, and 2 of 4, or 50 %.
    const std::string expected[] = {
        "Progress report: Anna",
        "Period covered: 2026-12-29 to 2027-01-03",
        "Made on 2027-01-03",
        "All operations and levels together: 28 right clicks, 5 wrong clicks.",
        "Multiplication, Easy, all time: 20 questions on 2 days, 75 % right at the first click",
        "Addition, Medium, all time: 10 questions on 1 day, 100 % right",
        "Right at the first click (%)",
        "Practice plans",
        "Sevens typed: 20 questions, 90 % right at the first click",
        "Best sprint score: 23.",
        "Best only: No answers yet. Best sprint score: 9.",
        "A deleted plan: 4 questions, 50 % right",
        "Weakest facts in the standard sets",
        "7 x 8: missed (3 of 5 missed)",
        "Multiplication and division facts, Easy",
    };
    // Each entry must fit on one printed line: a wrapped sentence has a line break in pdftotext's
    // output, and find() would miss it.
    for (const std::string& line : expected) {
        EXPECT_NE(text.find(line), std::string::npos) << line << "\nin:\n" << text;
    }
    EXPECT_EQ(text.find("Unplayed"), std::string::npos) << "a plan never played says nothing";

    // At 60 dots per inch an A4 page is about 496 by 702 pixels, few enough to look at one by one.
    // The images land beside the PDF, so they are picked out below by extension.
    const auto [pages, rendered] =
        run("pdftoppm -r 60 -png '" + pdf + "' '" + (folder.path() / "page").string() + "'");
    ASSERT_TRUE(rendered) << pages;
    std::vector<fs::path> images;
    for (const auto& entry : fs::directory_iterator(folder.path())) {
        if (entry.path().extension() == ".png") {
            images.push_back(entry.path());
        }
    }
    ASSERT_FALSE(images.empty());
    // A directory is listed in no particular order, so sorting makes the pages come in a steady
    // one.
    std::sort(images.begin(), images.end());
    bool chartDrawn = false;
    bool knownDrawn = false;
    bool weakDrawn = false;
    for (const fs::path& image : images) {
        const QImage page(QString::fromStdString(image.string()));
        ASSERT_FALSE(page.isNull()) << image;
        EXPECT_GT(page.height(), page.width()) << "A4, upright";
        // The flags gather over the pages, since the chart and the grid may be on different ones.
        // Once a colour is found, later pages aren't searched for it.
        chartDrawn = chartDrawn || hasColourNear(page, QColor(0x15, 0x65, 0xc0));
        knownDrawn = knownDrawn || hasColourNear(page, QColor(0xc8, 0xe6, 0xc9));
        weakDrawn = weakDrawn || hasColourNear(page, QColor(0xff, 0xcd, 0xd2));
    }
    EXPECT_TRUE(chartDrawn) << "the chart's line of the share right";
    EXPECT_TRUE(knownDrawn) << "the grid's known facts";
    EXPECT_TRUE(weakDrawn) << "the grid's weak fact";
}

// Under a translation the report says what the Progress window says, in the same words, with
// the locale's numbers and dates and the signs of the language's schools.
TEST(ProgressPdf, TheReportSpeaksTheLearnersLanguage) {
    const history::ProgressReport figures = annasFigures();
    // Only plan 3 is saved here, so plan 8 in the figures gets the wording for a deleted plan.
    const std::vector<SavedPlanScore> plans{{3, "Sevens typed", 23}};
    const auto day = [](QLocale::Language language, int year, int month, int date) {
        return QLocale(language).toString(QDate(year, month, date), QLocale::ShortFormat);
    };
    {
        // The inner block ends the German translation before the Polish one is installed, so the
        // two never overlap.
        const InstalledTranslations german("de", QStringLiteral(TABULON_TRANSLATIONS_DIR));
        ASSERT_TRUE(german.found());
        const learners::ReportText text =
            learners::reportText("Anna", figures, "2027-01-03", plans, SignStyle::DotColon);
        EXPECT_EQ(text.title, QStringLiteral("Fortschrittsbericht: Anna"));
        EXPECT_EQ(text.period,
                  QStringLiteral("Zeitraum: %1 bis %2")
                      .arg(day(QLocale::German, 2026, 12, 29), day(QLocale::German, 2027, 1, 3)));
        EXPECT_EQ(text.lifetime, QStringLiteral("Alle Rechenarten und Stufen zusammen: 28 "
                                                "richtige Klicks, 5 falsche Klicks."));
        ASSERT_EQ(text.plans.size(), 2u);
        // The middle time of 1500 ms becomes 1,5 s, with the decimal comma of the locale.
        EXPECT_EQ(text.plans[0], QStringLiteral("Sevens typed: 20 Aufgaben, 90 % beim ersten "
                                                "Klick richtig, mittlere Zeit 1,5 s. Bester "
                                                "Sprint: 23."));
        EXPECT_EQ(text.weakest,
                  std::vector<QString>{QStringLiteral("7 \u00B7 8: falsch (3 von 5 falsch)")});
        EXPECT_EQ(text.gridHeading, QStringLiteral("Mal- und Geteiltaufgaben, Leicht: S sicher, "
                                                   "X schwierig, \u00DC am \u00DCben"));
        EXPECT_EQ(text.timesSign + text.divideSign, QStringLiteral("\u00B7:"));
    }
    const InstalledTranslations polish("pl", QStringLiteral(TABULON_TRANSLATIONS_DIR));
    ASSERT_TRUE(polish.found());
    const learners::ReportText text =
        learners::reportText("Anna", figures, "2027-01-03", plans, SignStyle::DotColon);
    // Polish has its own plural for 4 and puts no space before the percent sign. 2 of 4 right
    // gives 50%, and 3000 ms gives 3,0 s.
    EXPECT_EQ(text.plans.at(1), QStringLiteral("Usuni\u0119ty plan: 4 pytania, 50% dobrze za "
                                               "pierwszym razem, mediana czasu 3,0 s."));
    EXPECT_EQ(text.made, QStringLiteral("Utworzono %1").arg(day(QLocale::Polish, 2027, 1, 3)));
}

TEST(ProgressPdf, AReportThatCantBeWrittenSaysWhere) {
    test::TempFolder folder;
    const history::ProgressReport figures = annasFigures();
    // The folder "missing" is never created, so the file can't be opened for writing.
    const std::string path = (folder.path() / "missing" / "anna.pdf").string();
    try {
        writeProgressPdf(path, learners::reportText("Anna", figures, "2027-01-03", {}), figures);
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find(path), std::string::npos) << error.what();
    }
}

TEST(ProgressPdf, PrintReportSavesWhereTheParentChoseAndExportSavesTheAnswers) {
    test::TempFolder folder;
    test::RecordingMessages messages;
    test::HeldTasks tasks;
    std::vector<std::string> asked;
    std::vector<std::pair<std::string, std::string>> exported;
    const std::string pdf = (folder.path() / "anna.pdf").string();
    const std::string csv = (folder.path() / "anna.csv").string();
    OverviewServices services{
        [] {
            // The name holds slashes and dots that can't go into a file name as they are. The
            // suggested names below reduce it to Anna-x, while the message shows it unchanged.
            return std::vector<learners::OverviewRow>{{"first",
                                                       "Anna / ../x",
                                                       {3, 4, 3, 12, 2, "2027-01-02", ""},
                                                       {{3, "Sevens typed", 23}}}};
        },
        {},
        [](const std::string&) { return [] { return annasFigures(); }; },
        [&](const std::string& id) {
            // id is copied because the returned function runs later, when the parameter is gone.
            // The other captures are locals of the test, which outlive the window.
            return [&, id](const std::string& path) { exported.emplace_back(id, path); };
        },
        [&](const std::string&, const std::string& name, const std::string&) {
            asked.push_back(name);
            // The first question gets the PDF's path and later ones the CSV's, so the report
            // button has to be clicked before the export button.
            return std::optional<std::string>(asked.size() == 1 ? pdf : csv);
        },
        [] { return std::string("2027-01-03"); },
        tasks,
        messages};
    TOverviewForm overview(std::move(services));
    overview.show();
    // Runs the held read of the rows; until then there is no learner for the buttons to act on.
    tasks.finish();

    overview.ReportButton->click();
    ASSERT_TRUE(tasks.pending());
    // The click only queues the writing, so the PDF can be read back from here on.
    tasks.finish();
#ifndef _WIN32 // read back by the build machine's pdftotext
    const auto [text, read] = run("pdftotext -enc UTF-8 '" + pdf + "' -");
    EXPECT_NE(text.find("Sevens typed: 20 questions"), std::string::npos)
        << "the learner's own plans name their figures\n"
        << text;
#endif
    overview.ExportButton->click();
    ASSERT_TRUE(tasks.pending());
    tasks.finish();

    EXPECT_EQ(asked, (std::vector<std::string>{"Anna-x-progress.pdf", "Anna-x-answers.csv"}));
    // The export received the id of the chosen row and the second path, which shows that the two
    // saves weren't mixed up.
    EXPECT_EQ(exported, (std::vector<std::pair<std::string, std::string>>{{"first", csv}}));
    EXPECT_TRUE(messages.errors.empty());
    ASSERT_EQ(messages.informations.size(), 2u);
    EXPECT_EQ(messages.informations[0],
              "The progress report of Anna / ../x was saved to \"" + pdf + "\".");
}

} // namespace
} // namespace tabulon
