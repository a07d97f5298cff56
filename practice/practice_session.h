#pragma once

#include "fact_chooser.h"
#include "history/answer_log.h"
#include "history/progress_basis.h"
#include "plan_view.h"
#include "plans/countdown.h"
#include "plans/plan.h"
#include "plans/plan_pool.h"
#include "practice_view.h"
#include "question_generator.h"
#include "weak_facts_draw.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tabulon {

class RandomSource;
class Settings;
class SoundCues;
class TickCount;
namespace plans {
class PlanStore;
}

// Where the practice loop keeps every answer click, and the clock that times it from the moment
// its question was shown.
struct PracticeRecording {
    history::AnswerLog& log;
    TickCount& ticks;
    // Chooses the sets' facts once the learner chose adaptive practice.
    FactChooser* adaptive = nullptr;
};

// What a plan's set needs beyond the standard set: its own screen parts, where best scores are
// kept, and the clock of sprints and of each question's time.
struct PlanServices {
    PlanView& view;
    plans::PlanStore& store;
    TickCount& ticks;
};

// The success rate of a set in whole per cent, rounded half to even; 0 without answers.
std::int64_t successRate(std::int32_t rightCount, std::int32_t wrongCount);
// The same followed by " %".
std::string successRateText(std::int32_t rightCount, std::int32_t wrongCount);

// The practice loop of the main window: choose an operation and a level, answer ten questions,
// see the statistics. Lifetime answer counts go to the settings file at every click; colours
// are read from it at every use. With a recording, every click goes to the history too, and
// when the learner asked for weak facts more often, questions are drawn with them; with
// adaptive practice chosen when a set begins, its facts are the chooser's.
class PracticeSession {
public:
    static constexpr std::int32_t kQuestionsPerSet = 10;

    PracticeSession(PracticeView& view, Settings& settings, SoundCues& cues, RandomSource& random,
                    std::optional<PracticeRecording> recording = std::nullopt);

    // The Menu screen of a new run: counters 0, idle labels, the operation buttons and "M&ore".
    void start();

    // An operation button (Button1 to Button4): plays the cue, keeps the operation and shows
    // the Level screen.
    void chooseOperation(Operation operation);
    // A level button (Button5 to Button7): keeps the level and asks the first question.
    void chooseLevel(Level level);
    // An answer button (Button8 to Button11), by its caption: right or wrong.
    void answer(const std::string& caption);
    // "&Next >>>": counts the question (wrong once missed) and asks the next one; after the
    // tenth, shows the statistics and goes back to the Menu screen.
    void next();
    // "<<< &Menu": drops the set without a report and shows the Menu screen.
    void backToMenu();

    // The signs the questions show from the next one on; the program's own until then.
    void useSigns(SignStyle signs) { m_signs = signs; }

    // Plans can be played once their services are given.
    void enablePlans(PlanServices services);
    // From the Menu screen, the first question of a set of the plan: its name shows, and for a
    // sprint the time left and the best score so far. Throws std::invalid_argument for a plan
    // that can't be played.
    void startPlan(const plans::Plan& plan);
    // The plan of the set on screen; none for the standard set.
    const plans::Plan* plan() const { return m_plan ? &*m_plan : nullptr; }
    // Whether the number keys type the answer rather than press the answer buttons.
    bool typesAnswers() const;
    // A digit, or "-" in front; ignored once the question is solved or at six characters.
    void typeCharacter(char character);
    void eraseTyped();
    // Enter: judges the typed answer as a click on it; with nothing typed on a solved question,
    // "&Next >>>".
    void enterTyped();
    // The window's timer: shows the time left, announces it at the moments announcesSeconds()
    // names, and ends a sprint or a question's time.
    void tick();

    // Resets the screens to their idle look: question labels empty in their colours, result
    // hidden, every practice control hidden but "<<< &Menu".
    void HizayaGir();
    // Shows a new question: plays the new-question cue, generates it, shows it and its answers.
    void SoruGoster();
    // Makes the question on screen for the chosen operation and level.
    void Generate(std::int16_t islemno, std::int16_t levelno);
    // A right answer: fills in the question, shows "Correct", enables "&Next >>>", counts it.
    void Correct();
    // A wrong answer: shows "Wrong" and counts it; the question counts as missed.
    void Wrong();

    const QuestionRecord& question() const { return m_question; }
    std::int32_t QuestionNo() const { return m_questionNo; }
    std::int32_t RightCount() const { return m_rightCount; }
    std::int32_t WrongCount() const { return m_wrongCount; }
    bool QuestionMissed() const { return m_questionMissed; }

    // The lifetime counts and the option, for the progress report.
    history::ProgressBasis progressBasis() const;

private:
    void showMenuScreen();
    void recordClick(const std::string& caption);
    // The question with its "?" replaced by the right answer.
    std::string solvedQuestion() const;

    // The plan's side of the steps above.
    std::optional<std::int32_t> setLength() const;
    void generateFromPlan();
    void beginPlanQuestion();
    void planQuestionSolved();
    void showTyped();
    void showClock();
    void questionTimeUp();
    void endSprint();
    void endPlan();

    PracticeView& m_view;
    Settings& m_settings;
    SoundCues& m_cues;
    RandomSource& m_random;
    SignStyle m_signs = SignStyle::Standard;
    std::optional<PracticeRecording> m_recording;

    QuestionRecord m_question;
    std::int16_t m_chosenOperation = 0;
    std::int16_t m_chosenLevel = 0;
    std::int32_t m_questionNo = 0;
    std::int32_t m_rightCount = 0;
    std::int32_t m_wrongCount = 0;
    bool m_questionMissed = false;

    AskedPairs m_askedInSet;
    std::uint32_t m_shownAtTick = 0;
    bool m_firstClick = false;
    bool m_firstOfSet = false;
    bool m_adaptiveSet = false;

    std::optional<PlanServices> m_planServices;
    std::optional<plans::Plan> m_plan;
    std::optional<plans::PlanPool> m_pool;
    // Of the whole sprint, or restarted with each question.
    std::optional<plans::Countdown> m_countdown;
    std::int32_t m_secondsShown = -1;
    std::optional<std::int32_t> m_bestScore;
    Operation m_planOperation = Operation::Addition;
    std::string m_typed;
    bool m_solved = false;
    std::uint32_t m_planShownAt = 0;
    std::vector<std::int32_t> m_solveTimes;
};

} // namespace tabulon
