/*
 * Runs whole application sessions over a temporary program folder and checks that each learner's
 * settings, history and plans stay in that learner's own files. A test prepares the folder, calls
 * started() with a chooser if several learners are present, practises through answerRight() and
 * then reads the files back. The first learner's files lie in the program folder itself and the
 * others' in learners/<id>/. Background work waits in the shared tasks fake until finish() runs
 * it, so a test decides when history is written or read.
 */
#include "app/app_session.h"
#include "app_fakes.h"
#include "learners/learner_registry.h"
#include "learners/learners_model.h"
#include "practice/practice_session.h"
#include "settings/ini_file.h"
#include "settings/settings.h"
#include "tests/support/statistics_view.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace tabulon {
namespace {

namespace fs = std::filesystem;
using learners::Learner;
using learners::LearnerRegistry;

// The session over a program folder that learners were added to, as the Learners window adds
// them: the folder holds the first learner's files, as every earlier version left them.
class LearnersSessionTest : public ::testing::Test, protected test::AppFakes {
protected:
    LearnersSessionTest() : AppFakes(5) {}

    LearnerRegistry registry() {
        return LearnerRegistry(programFolder.withSeparator(), programFolder.withSeparator());
    }

    // Builds the session from the fixture's fakes and starts it, keeping the result of start() in
    // chosen. With no argument the chooser is an empty function, which suits a folder with one
    // learner, where nobody is asked. The returned reference points into the session member and is
    // valid only until started() is called again.
    AppSession& started(
        std::function<std::optional<std::string>(const std::vector<Learner>&, const std::string&)>
            chooser = {}) {
        PlatformServices platform = services();
        platform.chooseLearner = std::move(chooser);
        session.emplace(std::move(platform));
        chosen = session->start();
        return *session;
    }

    // One right answer on the practice screen, stored in the history.
    void answerRight(AppSession& app) {
        // Goes through the screens in order, since a question exists only after an operation and a
        // level are chosen. The history write is a pending task; finishing it here means that both
        // settings.ini and the history are up to date when the helper returns.
        PracticeSession& practice = app.practice(view);
        practice.start();
        practice.chooseOperation(Operation::Multiplication);
        practice.chooseLevel(Level::Easy);
        practice.answer(practice.question().RightAnswer);
        ASSERT_TRUE(tasks.pending());
        tasks.finish();
    }

    // The folder must end with a separator, because the file name is simply appended. The file is
    // opened anew on each call, so the count is the saved one.
    std::int32_t rightCount(const std::string& settingsFolder) {
        IniFile file(settingsFolder + "settings.ini");
        return Settings(file, programFolder.path().string()).lifetimeCount(LifetimeCount::Right);
    }

    // Declared before session and so destroyed after it, because the session's practice is given
    // this view by reference.
    test::StatisticsView view;
    std::optional<AppSession> session;
    bool chosen = false;
};

TEST_F(LearnersSessionTest, OneLearnerIsNeverAskedAndKeepsTheCaption) {
    int asked = 0;
    // The chooser would answer with no learner, so a session that did ask would fail on chosen as
    // well as on the counter.
    AppSession& app = started([&](const auto&, const auto&) {
        ++asked;
        return std::optional<std::string>();
    });
    EXPECT_TRUE(chosen);
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(app.windowCaption(), "BRELLAX - Tabulon");
    EXPECT_EQ(app.shownLearnerName(), std::nullopt);
    EXPECT_EQ(app.DataFolder(), programFolder.withSeparator());
    // Starting with a single learner must not even create the folder for others.
    EXPECT_FALSE(fs::exists(programFolder.path() / "learners"));
}

TEST_F(LearnersSessionTest, EachLearnerCountsAndKeepsAHistoryOfTheirOwn) {
    // The stored count starts at 41, which sets the lifetime count apart from the answers in the
    // history, where there are none yet.
    programFolder.write("settings.ini", "\xEF\xBB\xBF[Interface]\r\nPlay Sounds=No\r\n\r\n"
                                        "[Stats]\r\nCorrect=41\r\n\r\n");
    AppSession& app = started();
    answerRight(app);
    // Taken after the first learner's answer, so that any later write to these files while Anna
    // practises shows as a difference.
    const std::string firstBytes = programFolder.read("settings.ini");
    const std::string firstHistory = programFolder.read("history.sqlite");

    // Added and switched to from the Learners window.
    bool switched = false;
    // The callback tells the owner of the window that the learner has changed; here it only sets a
    // flag.
    auto model = app.learnersModel([&] { switched = true; });
    const std::string anna = model->add("Anna");
    model->switchTo(anna);
    EXPECT_TRUE(switched);
    EXPECT_EQ(app.learner(), anna);
    EXPECT_EQ(app.windowCaption(), "BRELLAX - Tabulon - Anna");
    const std::string annaFolder = programFolder.withSeparator() + "learners/" + anna + "/";
    EXPECT_EQ(app.DataFolder(), annaFolder);
    // The whole file is compared, so neither the first learner's Play Sounds=No nor their [Stats]
    // may have come along.
    EXPECT_EQ(programFolder.read("learners/" + anna + "/settings.ini"),
              "\xEF\xBB\xBF[Interface]\r\nPlay Sounds=Yes\r\n\r\n")
        << "a new learner starts with the program's defaults";
    answerRight(app);
    answerRight(app);

    EXPECT_EQ(programFolder.read("settings.ini"), firstBytes);
    EXPECT_EQ(programFolder.read("history.sqlite"), firstHistory);
    // 41 stored plus one answer gives 42, while Anna's two answers count from zero in her own
    // folder.
    EXPECT_EQ(rightCount(programFolder.withSeparator()), 42);
    EXPECT_EQ(rightCount(annaFolder), 2);

    // One session reads the files of both learners here, though Anna is the one practising.
    OverviewServices overview = app.overviewServices();
    const std::vector<learners::OverviewRow> rows = overview.loadRows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].name, "First learner");
    EXPECT_GT(rows[0].summary.questions, 0);
    EXPECT_EQ(rows[0].summary.rightQuestions, rows[0].summary.questions);
    EXPECT_EQ(rows[1].name, "Anna");
    // reportJob() returns a function meant to be run as a task; the second pair of parentheses
    // runs it on the spot.
    const history::ProgressReport first = overview.reportJob("first")();
    const history::ProgressReport annas = overview.reportJob(anna)();
    ASSERT_EQ(first.days.size(), 1u);
    ASSERT_EQ(annas.days.size(), 1u);
    // Clicks come from the history and lifetimeRight from the settings, so the first learner has 1
    // click but 42 right answers.
    EXPECT_EQ(first.days[0].clicks, 1);
    EXPECT_EQ(annas.days[0].clicks, 2);
    EXPECT_EQ(first.lifetimeRight, 42);
    EXPECT_EQ(annas.lifetimeRight, 2);

    // Back to the first learner: their own count goes on.
    model->switchTo("first");
    answerRight(app);
    // The first learner goes on from 42 to 43, and Anna's count stays at 2.
    EXPECT_EQ(rightCount(programFolder.withSeparator()), 43);
    EXPECT_EQ(rightCount(annaFolder), 2);
    EXPECT_TRUE(messages.errors.empty());
}

TEST_F(LearnersSessionTest, WithSeveralLearnersTheStartAsksWhoAndOpensOnlyTheirFiles) {
    programFolder.write("settings.ini", "\xEF\xBB\xBF[Interface]\r\nPlay Sounds=No\r\n\r\n");
    const std::string firstBytes = programFolder.read("settings.ini");
    LearnerRegistry learners = registry();
    const Learner anna = learners.add("Anna");
    const Learner ben = learners.add("Ben");
    // Ben is made the last choice and the chooser then picks Anna, which keeps the preselected
    // learner and the chosen one apart in the checks.
    learners.choose(ben.id);

    std::vector<std::string> offered;
    std::string preselected;
    AppSession& app = started([&](const std::vector<Learner>& present, const std::string& last) {
        for (const Learner& learner : present) {
            offered.push_back(learner.name);
        }
        preselected = last;
        return std::optional<std::string>(anna.id);
    });
    EXPECT_TRUE(chosen);
    EXPECT_EQ(offered, (std::vector<std::string>{"First learner", "Anna", "Ben"}));
    EXPECT_EQ(preselected, ben.id);
    EXPECT_EQ(app.learner(), anna.id);
    // This registry was made before the session started, and it must still report the choice made
    // there.
    EXPECT_EQ(learners.lastChosen(), anna.id);
    EXPECT_EQ(programFolder.read("settings.ini"), firstBytes);
    EXPECT_TRUE(fs::exists(programFolder.path() / "learners" / anna.id / "settings.ini"));
    // Adding a learner creates no settings file; only opening their session does, as it did for
    // Anna.
    EXPECT_FALSE(fs::exists(programFolder.path() / "learners" / ben.id / "settings.ini"));
}

// A [Plans] section as saving sprint plans leaves it: each plan with its best score, if any.
std::string plansSection(const std::vector<std::pair<std::string, std::optional<int>>>& plans) {
    // Ids count from 1. {{"Sevens", 12}, {"Untried", {}}} gives "List=1,2", a line for each plan,
    // "Plan 1 Best=12" and "Last Id=2"; a plan without a score gets no Best line.
    std::string section = "[Plans]\r\nList=";
    for (std::size_t i = 1; i <= plans.size(); ++i) {
        section += (i > 1 ? "," : "") + std::to_string(i);
    }
    section += "\r\n";
    for (std::size_t i = 1; i <= plans.size(); ++i) {
        const auto& [name, best] = plans[i - 1];
        // The name stands last in the line, where a comma in it, as in "Mix, typed", can be told
        // from the commas in List.
        section += "Plan " + std::to_string(i) +
                   "=ops=3;tables=7;left=0-10;right=0-10;below=0;length=10;answer=typed;"
                   "time=sprint:60;show=0;name=" +
                   name + "\r\n";
        if (best) {
            section += "Plan " + std::to_string(i) + " Best=" + std::to_string(*best) + "\r\n";
        }
    }
    return section + "Last Id=" + std::to_string(plans.size()) + "\r\n\r\n";
}

TEST_F(LearnersSessionTest, TheOverviewShowsEachLearnersOwnBestSprintsAndChoosesTheOneNow) {
    programFolder.write("settings.ini",
                        "\xEF\xBB\xBF" + plansSection({{"Sevens", 12}, {"Untried", {}}}));
    LearnerRegistry learners = registry();
    const Learner anna = learners.add("Anna");
    const Learner ben = learners.add("Ben");
    // Ben gets no settings file, to cover a learner without plans.
    programFolder.write("learners/" + anna.id + "/settings.ini",
                        "\xEF\xBB\xBF" + plansSection({{"Tables", 23}, {"Mix, typed", 30}}));
    AppSession& app =
        started([&](const auto&, const auto&) { return std::optional<std::string>(anna.id); });
    EXPECT_EQ(app.shownLearnerName(), std::optional<std::string>("Anna"));

    OverviewServices overview = app.overviewServices();
    EXPECT_EQ(overview.current, anna.id);
    // Each row becomes one string, with "-" for a plan that has no score, so a single comparison
    // covers names, order and scores. Ben's row is his bare name.
    std::vector<std::string> best;
    for (const learners::OverviewRow& row : overview.loadRows()) {
        std::string line = row.name;
        for (const SavedPlanScore& plan : row.plans) {
            line += " " + plan.name + " " +
                    (plan.bestSprintScore ? std::to_string(*plan.bestSprintScore) : "-");
        }
        best.push_back(line);
    }
    EXPECT_EQ(best, (std::vector<std::string>{"First learner Sevens 12 Untried -",
                                              "Anna Tables 23 Mix, typed 30", "Ben"}));
    // Another learner's Progress window offers that learner's plans.
    const ProgressServices firsts = overview.progress("first");
    ASSERT_EQ(firsts.plans.size(), 2u);
    EXPECT_EQ(firsts.plans[0].name, "Sevens");
    EXPECT_EQ(firsts.plans[0].bestSprintScore, std::optional<std::int32_t>(12));
    EXPECT_TRUE(messages.errors.empty());
}

TEST_F(LearnersSessionTest, TwoCopiesStartedUnderTwoLearnersKeepToTheirOwnFiles) {
    LearnerRegistry learners = registry();
    const Learner anna = learners.add("Anna");
    // Starts another session over the same folder and the same fakes, as a second copy of the
    // program would. The id is captured by value because the chooser is stored in the session and
    // may outlive the parameter.
    const auto under = [this](const std::string& id) {
        PlatformServices platform = services();
        platform.chooseLearner = [id](const auto&, const auto&) {
            return std::optional<std::string>(id);
        };
        auto copy = std::make_unique<AppSession>(std::move(platform));
        EXPECT_TRUE(copy->start());
        return copy;
    };
    auto first = under("first");
    auto second = under(anna.id);
    // Each running copy gets a view of its own, so the two practices don't write to the same one.
    test::StatisticsView secondView;
    answerRight(*first);
    PracticeSession& practice = second->practice(secondView);
    practice.start();
    practice.chooseOperation(Operation::Addition);
    practice.chooseLevel(Level::Easy);
    practice.answer(practice.question().RightAnswer);
    // Both copies put their work in the same tasks fake, so the second copy's write is finished
    // before the first answers again.
    tasks.finish();
    answerRight(*first);

    EXPECT_EQ(rightCount(programFolder.withSeparator()), 2);
    EXPECT_EQ(rightCount(programFolder.withSeparator() + "learners/" + anna.id + "/"), 1);
    // A learner without any history has no days, which counts as zero clicks.
    const auto clicks = [](const OverviewServices& overview, const std::string& id) {
        const history::ProgressReport report = overview.reportJob(id)();
        return report.days.empty() ? 0 : report.days[0].clicks;
    };
    EXPECT_EQ(clicks(first->overviewServices(), "first"), 2);
    EXPECT_EQ(clicks(first->overviewServices(), anna.id), 1);
    // The second copy must also see the answer that the first copy stored after it.
    EXPECT_EQ(clicks(second->overviewServices(), "first"), 2);
}

TEST_F(LearnersSessionTest, ALearnersUnreadableSettingsFileIsKeptAsideAndNoOtherIsTouched) {
    programFolder.write("settings.ini", "\xEF\xBB\xBF[Stats]\r\nCorrect=7\r\n\r\n");
    const std::string firstBytes = programFolder.read("settings.ini");
    LearnerRegistry learners = registry();
    const Learner anna = learners.add("Anna");
    const Learner ben = learners.add("Ben");
    const std::string annas = "learners/" + anna.id + "/";
    // The bytes FF and FE never occur in valid UTF-8, which makes this file unreadable as text.
    // The files of the first learner and of Ben are sound and serve as controls.
    programFolder.write(annas + "settings.ini", "[Stats]\r\nCorrect=\xFF\xFE\r\n");
    programFolder.write("learners/" + ben.id + "/settings.ini", "[Stats]\r\nCorrect=3\r\n");
    const std::string bensBytes = programFolder.read("learners/" + ben.id + "/settings.ini");

    started([&](const auto&, const auto&) { return std::optional<std::string>(anna.id); });
    EXPECT_TRUE(chosen);
    int backups = 0;
    // The end of the backup's name isn't fixed, so it is found by its beginning. Exactly one is
    // expected, holding the damaged bytes unchanged.
    for (const auto& entry : fs::directory_iterator(programFolder.path() / "learners" / anna.id)) {
        if (entry.path().filename().string().starts_with("settings.ini.bak-")) {
            ++backups;
            // read() takes a path inside the program folder, so the absolute entry path is made
            // relative first.
            EXPECT_EQ(programFolder.read(fs::relative(entry.path(), programFolder.path()).string()),
                      "[Stats]\r\nCorrect=\xFF\xFE\r\n");
        }
    }
    EXPECT_EQ(backups, 1);
    // With the old file set aside, Anna starts again from the defaults, without any [Stats].
    EXPECT_EQ(programFolder.read(annas + "settings.ini"),
              "\xEF\xBB\xBF[Interface]\r\nPlay Sounds=Yes\r\n\r\n");
    EXPECT_EQ(programFolder.read("settings.ini"), firstBytes);
    EXPECT_EQ(programFolder.read("learners/" + ben.id + "/settings.ini"), bensBytes);
}

TEST_F(LearnersSessionTest, LeavingTheChooserOpensNobodysFiles) {
    LearnerRegistry learners = registry();
    learners.add("Anna");
    // A chooser that returns no value stands for closing the window without a choice; start() then
    // returns false, and not even the first learner's settings file is created.
    started([](const auto&, const auto&) { return std::optional<std::string>(); });
    EXPECT_FALSE(chosen);
    EXPECT_FALSE(fs::exists(programFolder.path() / "settings.ini"));
}

TEST_F(LearnersSessionTest, TheLearnerPractisingNowCantBeRemovedAndAnotherIsAskedFor) {
    AppSession& app = started();
    auto model = app.learnersModel([] {});
    const std::string anna = model->add("Anna");
    // The refusal comes before any question is put: questions holds only the two asked about Anna
    // below.
    EXPECT_THROW(model->remove("first"), std::runtime_error);
    // nextAnswer is the reply to the confirmation. A "no" makes remove() return false and leaves
    // Anna as she was.
    messages.nextAnswer = false;
    EXPECT_FALSE(model->remove(anna));
    EXPECT_FALSE(registry().find(anna)->removed);
    messages.nextAnswer = true;
    EXPECT_TRUE(model->remove(anna));
    ASSERT_EQ(messages.questions.size(), 2u);
    EXPECT_EQ(messages.questions[1].second,
              "Remove Anna from the list?\r\rTheir progress is kept, and \"Restore\" brings them "
              "back.");
    // Removal only marks the learner, so find() still returns Anna, but switching to her is
    // refused.
    EXPECT_TRUE(registry().find(anna)->removed);
    EXPECT_THROW(model->switchTo(anna), std::runtime_error);
    EXPECT_EQ(app.windowCaption(), "BRELLAX - Tabulon") << "one learner is left";
}

// Each learner's session reads the history for the learner model only when that learner
// practises adaptively.
TEST_F(LearnersSessionTest, OnlyALearnerWhoPractisesAdaptivelyHasTheirHistoryRead) {
    programFolder.write("settings.ini", "\xEF\xBB\xBF[Interface]\r\nPlay Sounds=No\r\n"
                                        "Adaptive Practice=Yes\r\n\r\n");
    AppSession& app = started();
    ASSERT_TRUE(tasks.pending()) << "the first learner practises adaptively";
    // The pending read is finished first, so that pending() below speaks only of the switch to
    // Anna.
    tasks.finish();
    auto model = app.learnersModel([] {});
    const std::string anna = model->add("Anna");
    // Anna's new settings file has no Adaptive Practice entry, so opening her session must queue
    // no read of the history.
    model->switchTo(anna);
    EXPECT_FALSE(tasks.pending()) << "Anna practises as the levels say";
    model->switchTo("first");
    EXPECT_TRUE(tasks.pending()) << "back to the first learner";
    // Run so that no task is left waiting when the test ends.
    tasks.finish();
}

} // namespace
} // namespace tabulon
