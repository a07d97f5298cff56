/*
 * Stores a few clicks in a history file, exports them with answersCsv and has Python's csv module
 * read the export, so that the format is judged by a reader other than the program. The path runs
 * from HistoryWriter over answersCsv to a file in the temporary folder, then through readByPython
 * to `fields`, which splits a row into its cells. Clicks carry only the number of their plan; the
 * names come from the list given to answersCsv.
 */
#include "history/history_store.h"
#include "learners/answers_csv.h"
#include "tests/support/temp_folder.h"

#include <array>
#include <cstdio>
#include <gtest/gtest.h>
#include <memory>

namespace tabulon::learners {
namespace {

using namespace std::chrono_literals;

// The rows as Python's csv module reads the file, one line per row with its fields between
// unit separators.
std::vector<std::string> readByPython(const std::string& path) {
    // strict=True makes Python fail on bad quoting where it would otherwise guess, and newline=""
    // leaves line breaks to the csv module. A break inside a field is printed as a backslash and
    // an n, so that each printed line stays one row.
    const std::string command = "python3 -c 'import csv, sys\n"
                                "with open(sys.argv[1], newline=\"\", encoding=\"utf-8\") as f:\n"
                                "    for row in csv.reader(f, strict=True):\n"
                                "        print(\"\\x1f\".join(row).replace(\"\\n\", \"\\\\n\"))' " +
                                path;
    // The pointer closes the pipe if something throws on the way.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
    std::vector<std::string> rows;
    std::array<char, 4096> line{};
    while (pipe && std::fgets(line.data(), int(line.size()), pipe.get()) != nullptr) {
        std::string row(line.data());
        if (!row.empty() && row.back() == '\n') {
            row.pop_back();
        }
        rows.push_back(row);
    }
    // Released first, so that the pipe is closed once and its exit status can be checked; a Python
    // error ends with a status other than 0.
    EXPECT_EQ(::pclose(pipe.release()), 0) << "python3 could not read " << path;
    return rows;
}

TEST(AnswersCsv, ASpreadsheetReadsEveryClickBackWithNoFormulaAmongThem) {
#ifdef _WIN32
    GTEST_SKIP() << "the file is read back by the build machine's python3";
#endif
    test::TempFolder folder;
    const std::string path = history::historyFilePath(folder.withSeparator());
    {
        // The block ends the writer before answersCsv opens the same file.
        history::HistoryWriter writer(path, 1s);
        writer.store({
            {{1'767'400'000'000, 20270103},
             {Operation::Multiplication, Level::Easy, 7, 8, "54", "56", 2500, true, true}},
            {{1'767'400'003'000, 20270103},
             {Operation::Multiplication, Level::Easy, 7, 8, "56", "56", 1200, false, false}},
            // Captions that a newer or tampered file might hold.
            {{1'767'400'010'000, 20270103},
             {Operation::Division, Level::Hard, 84, 7, "=HYPERLINK(\"x\")", "12", 900, true,
              false}},
            {{1'767'400'020'000, 20270103},
             {Operation::Subtraction, Level::Medium, 3, 9, "-6", "-6", 4000, true, false}},
            // A saved plan's set, whose name a learner typed, and one of a plan since deleted.
            {{1'767'400'030'000, 20270103},
             {Operation::Multiplication, Level::Easy, 7, 9, "63", "63", 1500, true, true, 3}},
            {{1'767'400'040'000, 20270104},
             {Operation::Addition, Level::Easy, 12, 30, "42", "42", 2000, true, true, 9}},
        });
    }
    // Plan 3 has a name that begins like a formula, plan 4 has no clicks, and plan 9, used by the
    // last click, is missing from the list.
    const std::string csv =
        answersCsv(path, {{3, "=cmd|' /C calc'!A0", 23}, {4, "Unplayed", std::nullopt}});
    EXPECT_EQ(csv.substr(0, csv.find("\r\n")),
              "\"time\",\"day\",\"operation\",\"level\",\"question\",\"chosen\",\"answer\","
              "\"right\",\"seconds\",\"first_click\",\"set_start\",\"plan\"");
    folder.write("answers.csv", csv);

    const std::vector<std::string> rows = readByPython((folder.path() / "answers.csv").string());
    // The header and six clicks. Fatal, because the rows are indexed from here on.
    ASSERT_EQ(rows.size(), 7u);
    const auto fields = [&](std::size_t row) {
        std::vector<std::string> cells;
        std::string cell;
        for (const char c : rows[row]) {
            if (c == '\x1f') {
                cells.push_back(cell);
                cell.clear();
            } else {
                cell += c;
            }
        }
        // The last cell has no separator after it, so it is added here: eleven separators make
        // twelve cells, and empty ones are kept.
        cells.push_back(cell);
        return cells;
    };
    const auto first = fields(1);
    ASSERT_EQ(first.size(), 12u);
    EXPECT_EQ(first[1], "2027-01-03");
    EXPECT_EQ(first[2], "Multiplication");
    EXPECT_EQ(first[3], "Easy");
    EXPECT_EQ(first[4], "7 x 8");
    // 54 was chosen where 56 was right, hence "no"; 2500 milliseconds become "2.500" seconds; a
    // click without a plan number belongs to "standard".
    EXPECT_EQ((std::vector<std::string>(first.begin() + 5, first.end())),
              (std::vector<std::string>{"54", "56", "no", "2.500", "yes", "yes", "standard"}));
    EXPECT_EQ(fields(2)[7], "yes");
    EXPECT_EQ(fields(3)[4], "84 \u00F7 7");
    // The leading apostrophe makes a spreadsheet take the cell as text. The rule looks at the
    // first character alone, so the plain answer -6 below gets one too.
    EXPECT_EQ(fields(3)[5], "'=HYPERLINK(\"x\")");
    EXPECT_EQ(fields(4)[5], "'-6");
    const auto plan = fields(5);
    ASSERT_EQ(plan.size(), 12u);
    EXPECT_EQ((std::vector<std::string>{plan[2], plan[3], plan[4], plan[11]}),
              (std::vector<std::string>{"Multiplication", "", "7 x 9", "'=cmd|' /C calc'!A0"}))
        << "a plan's question has no level";
    // The day comes from the stored day number and not from the time: this click is only ten
    // seconds later than the one before, yet a day further on.
    EXPECT_EQ(fields(6)[1], "2027-01-04");
    EXPECT_EQ(fields(6)[11], "deleted plan 9");
    // Goes over every cell, the header's included, not just the ones prepared above.
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (const std::string& cell : fields(row)) {
            EXPECT_TRUE(cell.empty() ||
                        std::string_view("=+-@\t\r").find(cell[0]) == std::string_view::npos)
                << cell;
        }
    }
}

TEST(AnswersCsv, NoHistoryYetGivesTheHeaderAlone) {
    test::TempFolder folder;
    const std::string csv = answersCsv(history::historyFilePath(folder.withSeparator()), {});
    // A history file that doesn't exist counts as empty; the one line feed ends the header.
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 1);
}

} // namespace
} // namespace tabulon::learners
