/*
 * Plays two full practice sets, Easy addition and then Hard division, with a fixed seed and
 * compares what comes out with pinned figures. The session draws its questions from the seed,
 * tells the view what to show, sends sounds through the cues to a recording player and keeps its
 * counts through the settings in an INI file in a temporary folder. One random source serves both
 * sets, so a draw more or less in the first set changes the second as well.
 */
#include "practice/practice_session.h"
#include "settings/ini_file.h"
#include "settings/settings.h"
#include "sound/sound_cues.h"
#include "tests/support/fakes.h"
#include "tests/support/native_path.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>
#include <sstream>

namespace tabulon {
namespace {

using test::RecordingSoundPlayer;
using test::SeededRandom;
using test::TempFolder;

// Only what a set shows and reports: the pinned figures below are the whole comparison.
class ShownQuestions final : public PracticeView {
public:
    // Prints nothing yet: the text is held until setAnswerCaptions writes it, so the session must
    // set a question's text before its captions.
    void setQuestionText(const std::string& text) override { question = text; }
    void setQuestionColours(ColourValue, ColourValue) override {}
    void showResult(const std::string& word, ColourValue, ColourValue) override {
        shown << " " << word;
    }
    void hideResult() override {}
    void setControlVisible(PracticeControl, bool) override {}
    void setAnswerCaptions(const AnswerChoiceList& captions) override {
        shown << "\n"
              << question << " [" << captions[0] << " " << captions[1] << " " << captions[2] << " "
              << captions[3] << "]";
    }
    void setNextEnabled(bool) override {}
    void makeNextDefault() override {}
    void processPendingMessages() override {}
    void layOut() override {}
    // The success text brings its own percent sign: ten questions with six right at the first
    // click print as "= 10 6 4 60 %".
    void showStatistics(const StatisticsReport& report) override {
        shown << "\n= " << report.total << " " << report.right << " " << report.wrong << " "
              << report.success;
    }

    std::string question;
    std::ostringstream shown;
};

// A learner who never makes a plan: the questions a fixed seed gives, what each click shows, the
// report and the settings file's bytes stay exactly what they were before plans existed.
TEST(StandardPracticeDraws, SetsDrawShowAndWriteAsBeforePlans) {
    TempFolder folder;
    // Written without a byte order mark and without sound paths. The bytes compared at the end
    // hold both, and still hold this line.
    folder.write("settings.ini", "[Interface]\r\nPlay Sounds=Yes\r\n");
    IniFile file((folder.path() / "settings.ini").string());
    Settings settings(file, test::nativePath("/opt/tabulon"));
    RecordingSoundPlayer player;
    SoundCues cues(settings, player);
    SeededRandom random(2027);
    ShownQuestions view;
    PracticeSession session(view, settings, cues, random);
    session.start();

    for (const auto& [operation, level] : {std::pair{Operation::Addition, Level::Easy},
                                           std::pair{Operation::Division, Level::Hard}}) {
        session.chooseOperation(operation);
        session.chooseLevel(level);
        for (int i = 0; i < PracticeSession::kQuestionsPerSet; ++i) {
            // Every third question is missed once first.
            if (i % 3 == 0) {
                // Clicks the first choice that is not the answer and stops there, so i = 0, 3, 6
                // and 9 cost one wrong click apiece: four in a set.
                for (const auto& choice : session.question().AnswerChoices) {
                    if (choice != session.question().RightAnswer) {
                        session.answer(choice);
                        break;
                    }
                }
            }
            session.answer(session.question().RightAnswer);
            session.next();
        }
    }

    // The raw string opens with a line break because the view writes one in front of a question,
    // the first included.
    EXPECT_EQ(view.shown.str(), R"(
8 + 3 = ? [8 14 5 11] Wrong Correct
4 + 8 = ? [12 13 14 7] Correct
9 + 5 = ? [12 14 15 5] Correct
9 + 2 = ? [11 15 8 6] Wrong Correct
9 + 3 = ? [12 13 5 11] Correct
6 + 6 = ? [3 8 12 11] Correct
2 + 4 = ? [15 9 4 6] Wrong Correct
3 + 6 = ? [5 9 13 10] Correct
8 + 3 = ? [10 11 9 8] Correct
1 + 7 = ? [3 8 12 17] Wrong Correct
= 10 6 4 60 %
38 ÷ 19 = ? [5 2 8 1] Wrong Correct
92 ÷ 92 = ? [4 1 3 5] Correct
72 ÷ 12 = ? [3 4 6 2] Correct
42 ÷ 42 = ? [1 6 5 3] Wrong Correct
24 ÷ 24 = ? [3 1 4 2] Correct
69 ÷ 69 = ? [1 3 7 2] Correct
84 ÷ 84 = ? [1 2 5 6] Wrong Correct
40 ÷ 40 = ? [6 3 5 1] Correct
22 ÷ 22 = ? [9 1 5 2] Correct
51 ÷ 17 = ? [2 1 3 4] Wrong Correct
= 10 6 4 60 %)");
    // Two sets make 2 x 4 wrong and 2 x 10 right clicks, hence Wrong=8 and Correct=20. The order
    // of the keys and the blank lines are compared too.
    EXPECT_EQ(folder.read("settings.ini"),
              "\xEF\xBB\xBF[Interface]\r\nPlay Sounds=Yes\r\nSound1=" +
                  test::nativePath("/opt/tabulon/wind.wav") +
                  "\r\nSound6=" + test::nativePath("/opt/tabulon/next.wav") +
                  "\r\nSound4=" + test::nativePath("/opt/tabulon/wrong.wav") +
                  "\r\nSound5=" + test::nativePath("/opt/tabulon/correct.wav") +
                  "\r\n\r\n[Stats]\r\nWrong=8\r\nCorrect=20\r\n\r\n");
    // That is 25 sounds a set and 50 in all; the 4 stands for the set's misses.
    EXPECT_EQ(player.played.size(), 2u * (1 + 10 + 10 + 4));
}

} // namespace
} // namespace tabulon
