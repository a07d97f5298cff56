/*
 * Runs the practice loop as steps driven by the window: an operation and then a level start a set,
 * SoruGoster puts up each question, answer judges a click, and next counts the question and either
 * asks another or reports the set. A click only marks the question as missed or solved; the set's
 * score moves when the question is closed. While m_plan holds a plan, question drawing and set
 * length come from it instead of the chosen level. An operation must be chosen before a level,
 * because chooseLevel asks the first question at once.
 */
#include "practice_session.h"

#include "platform/tick_count.h"
#include "settings/settings.h"
#include "sound/sound_cues.h"
#include "text/translatable.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <utility>

namespace tabulon {

namespace {

// Runs a cue whose failure (its default path could not be written) must not end the step that
// plays it: the rest of the step still runs, so the learner is never left without controls,
// and the failure is thrown afterwards for the error report.
class DeferredFailure {
public:
    // Keeps one failure: if several actions throw, the last replaces those before it.
    template <typename Action> void run(Action&& action) {
        try {
            action();
        } catch (...) {
            m_failure = std::current_exception();
        }
    }
    void rethrow() const {
        if (m_failure) {
            std::rethrow_exception(m_failure);
        }
    }

private:
    std::exception_ptr m_failure;
};

} // namespace

// Both counts are widened to 64 bits before the sum and the product, so large lifetime counts
// can't overflow.
std::int64_t successRate(std::int32_t rightCount, std::int32_t wrongCount) {
    const std::int64_t total = std::int64_t{rightCount} + wrongCount;
    if (total <= 0) {
        return 0;
    }
    // Exact integer rounding, halves to the even neighbour.
    const std::int64_t scaled = std::int64_t{rightCount} * 100;
    std::int64_t rate = scaled / total;
    const std::int64_t twiceRemainder = (scaled % total) * 2;
    // 3 right and 5 wrong: 300 / 8 is 37, remainder 4, an exact half, and 37 is odd, so 38. With 1
    // right and 7 wrong, 100 / 8 is 12 with the same half, and the even 12 stays.
    if (twiceRemainder > total || (twiceRemainder == total && rate % 2 != 0)) {
        ++rate;
    }
    return rate;
}

std::string successRateText(std::int32_t rightCount, std::int32_t wrongCount) {
    return std::to_string(successRate(rightCount, wrongCount)) + " %";
}

// Keeps references to the view, settings, cues and random source, which must outlive the session.
// The recording is copied, but its log, clock and chooser are still the caller's.
PracticeSession::PracticeSession(PracticeView& view, Settings& settings, SoundCues& cues,
                                 RandomSource& random, std::optional<PracticeRecording> recording)
    : m_view(view), m_settings(settings), m_cues(cues), m_random(random), m_recording(recording) {}

void PracticeSession::start() {
    m_questionNo = 0;
    m_wrongCount = 0;
    m_rightCount = 0;
    // Must come before showMenuScreen, since it hides the very buttons that the menu screen shows.
    HizayaGir();
    showMenuScreen();
}

void PracticeSession::showMenuScreen() {
    for (const OperationInfo& row : kOperations) {
        m_view.setControlVisible(operationButton(row.operation), true);
    }
    m_view.setControlVisible(PracticeControl::More, true);
}

void PracticeSession::HizayaGir() {
    m_view.setQuestionColours(m_settings.colour(ColourKey::TextForeground),
                              m_settings.colour(ColourKey::TextBackground));
    m_view.setQuestionText("");
    m_view.hideResult();
    // Every control but "<<< &Menu", which keeps its visibility.
    for (std::size_t i = 0; i < kPracticeControlCount; ++i) {
        // The cast relies on the control values running from 0 to kPracticeControlCount - 1
        // without gaps.
        if (const auto control = static_cast<PracticeControl>(i);
            control != PracticeControl::Menu) {
            m_view.setControlVisible(control, false);
        }
    }
}

// A plan goes first, then the adaptive chooser, then weak facts, then the plain draw. The adaptive
// choice was fixed when the set began, while the weak-facts option is read for each question and
// so can take effect in mid-set.
void PracticeSession::Generate(std::int16_t islemno, std::int16_t levelno) {
    if (m_plan) {
        generateFromPlan();
        return;
    }
    const Operation operation = chosenOperation(islemno);
    const Level level = chosenLevel(levelno);
    // With neither option, the generator draws exactly as it always has.
    if (m_adaptiveSet) {
        // No check of m_recording is needed: chooseLevel sets m_adaptiveSet only when a recording
        // with a chooser exists.
        const auto [first, second] = m_recording->adaptive->next();
        m_question = questionForPair(chosenOperation(islemno), chosenLevel(levelno), first, second,
                                     m_random);
    } else if (m_recording && m_settings.questionChoice() == QuestionChoice::WeakFacts) {
        m_question = drawWithWeakFacts(
            operation, level, m_recording->log.weakFacts(operation, level), m_askedInSet, m_random);
    } else {
        m_question = generateQuestion(operation, level, m_random);
    }
}

void PracticeSession::SoruGoster() {
    m_questionMissed = false;
    DeferredFailure cue;
    cue.run([this] { m_cues.PlaySoundCue(SoundCue::NewQuestion); });
    Generate(m_chosenOperation, m_chosenLevel);
    // A plan's question already carries the signs.
    if (m_signs != SignStyle::Standard && !m_plan) {
        m_question.QuestionText =
            questionText(chosenOperation(m_chosenOperation), m_question.FirstOperand,
                         m_question.SecondOperand, m_signs);
    }
    // Later draws with weak facts receive these pairs; chooseLevel and startPlan empty them for a
    // new set.
    m_askedInSet.insert({m_question.FirstOperand, m_question.SecondOperand});
    m_view.setQuestionText(m_question.QuestionText);
    // A typed plan leaves the answer buttons hidden, as HizayaGir left them before this call.
    if (!typesAnswers()) {
        m_view.setAnswerCaptions(m_question.AnswerChoices);
        for (int n = 1; n <= kAnswerCount; ++n) {
            m_view.setControlVisible(answerButton(n), true);
        }
    }
    m_view.setControlVisible(PracticeControl::Next, true);
    m_view.setNextEnabled(false);
    m_view.setControlVisible(PracticeControl::Menu, true);
    m_firstClick = true;
    if (m_recording) {
        // Read once the question is on screen, so the time spent on the cue and on drawing the
        // question is not charged to the learner.
        m_shownAtTick = m_recording->ticks.now();
    }
    if (m_plan) {
        beginPlanQuestion();
    }
    cue.rethrow();
}

void PracticeSession::Correct() {
    m_view.setQuestionText(solvedQuestion());
    m_view.showResult(TABULON_TR("tabulon", "Correct"),
                      m_settings.colour(ColourKey::CorrectForeground),
                      m_settings.colour(ColourKey::CorrectBackground));
    // "Next" is enabled before the cue plays, so a cue that throws still leaves a way on.
    m_view.setNextEnabled(true);
    m_view.makeNextDefault();
    if (m_plan) {
        planQuestionSolved();
    }
    m_settings.countAnswer(LifetimeCount::Right);
    m_cues.PlaySoundCue(SoundCue::RightAnswer);
    m_view.processPendingMessages();
}

std::string PracticeSession::solvedQuestion() const {
    std::string solved = m_question.QuestionText;
    if (!solved.empty()) {
        // Removes one byte, the closing "?": a text ending in "= ?" with the answer 7 ends in "=
        // 7". It works on a copy, so solving the question twice gives the same text.
        solved.pop_back();
    }
    return solved + m_question.RightAnswer;
}

void PracticeSession::Wrong() {
    // Stays set until SoruGoster shows another question, so a right answer after a miss still
    // counts as wrong in the set. "Next" is left disabled and the question open for another try.
    m_questionMissed = true;
    const bool showAnswer = m_plan && m_plan->showAnswerAfterMiss;
    // Only a plan shows the answer, and a plan's view gives the pattern in the learner's language.
    m_view.showResult(
        showAnswer ? fillIn(m_planServices->view.shown(TABULON_TR("tabulon", "Wrong: %1"), -1),
                            {m_question.RightAnswer})
                   : TABULON_TR("tabulon", "Wrong"),
        m_settings.colour(ColourKey::WrongForeground),
        m_settings.colour(ColourKey::WrongBackground));
    m_settings.countAnswer(LifetimeCount::Wrong);
    m_cues.PlaySoundCue(SoundCue::WrongAnswer);
    m_view.processPendingMessages();
}

void PracticeSession::answer(const std::string& caption) {
    // Comes before the judging, so the elapsed time leaves out the cue and the pending messages
    // that Correct and Wrong handle.
    recordClick(caption);
    if (caption == m_question.RightAnswer) {
        Correct();
    } else {
        Wrong();
    }
}

void PracticeSession::recordClick(const std::string& caption) {
    // Both flags are used up even without a recording; SoruGoster sets the first again, a new set
    // the second.
    const bool first = std::exchange(m_firstClick, false);
    const bool firstOfSet = std::exchange(m_firstOfSet, false);
    if (!m_recording) {
        return;
    }
    // Unsigned subtraction survives the tick counter's wrap: shown at 4294967290 and clicked at 10
    // gives 16 ms.
    const std::uint32_t elapsed = m_recording->ticks.now() - m_shownAtTick;
    // Capped at the largest signed value, about 24.8 days, since a longer wait would turn negative
    // in the cast.
    const auto elapsedMs = static_cast<std::int32_t>(
        std::min<std::uint32_t>(elapsed, std::numeric_limits<std::int32_t>::max()));
    // A plan's question has no level; the history keeps it under the plan.
    history::AnswerClick click{m_plan ? m_planOperation : chosenOperation(m_chosenOperation),
                               m_plan ? Level::Easy : chosenLevel(m_chosenLevel),
                               m_question.FirstOperand,
                               m_question.SecondOperand,
                               caption,
                               m_question.RightAnswer,
                               elapsedMs,
                               first,
                               firstOfSet};
    click.plan = m_plan ? m_plan->id : history::kStandardPlan;
    m_recording->log.record(click);
    // Further clicks on the same question don't reach the chooser, so trying the buttons after a
    // miss tells it nothing new.
    if (first && m_adaptiveSet) {
        m_recording->adaptive->firstClick(caption == m_question.RightAnswer, elapsedMs);
    }
}

history::ProgressBasis PracticeSession::progressBasis() const {
    return {m_settings.lifetimeCount(LifetimeCount::Right),
            m_settings.lifetimeCount(LifetimeCount::Wrong), m_settings.questionChoice()};
}

void PracticeSession::chooseOperation(Operation operation) {
    DeferredFailure cue;
    cue.run([this] { m_cues.PlaySoundCue(SoundCue::Operation); });
    m_chosenOperation = number(operation);
    HizayaGir();
    for (const LevelInfo& row : kLevels) {
        m_view.setControlVisible(levelButton(row.level), true);
    }
    m_view.layOut();
    cue.rethrow();
}

void PracticeSession::chooseLevel(Level level) {
    m_chosenLevel = number(level);
    // The set's state must be ready before SoruGoster draws its first question. The counters are
    // not reset here: start and backToMenu have left them at 0.
    m_askedInSet.clear();
    m_adaptiveSet = m_recording && m_recording->adaptive != nullptr &&
                    m_settings.questionChoice() == QuestionChoice::Adaptive;
    if (m_adaptiveSet) {
        m_recording->adaptive->beginSet(chosenOperation(m_chosenOperation), level);
    }
    m_firstOfSet = true;
    HizayaGir();
    SoruGoster();
}

void PracticeSession::next() {
    if (m_questionMissed) {
        ++m_wrongCount;
    } else {
        ++m_rightCount;
    }
    ++m_questionNo;
    // A sprint has no length, so it never ends here; tick ends it when the time is over.
    const std::optional<std::int32_t> length = setLength();
    if (!length || m_questionNo != *length) {
        HizayaGir();
        SoruGoster();
        return;
    }
    // Reported before backToMenu sets the counters to 0. With 7 right and 3 wrong, the last text
    // is "70 %".
    m_view.showStatistics({std::to_string(*length), std::to_string(m_rightCount),
                           std::to_string(m_wrongCount),
                           successRateText(m_rightCount, m_wrongCount)});
    backToMenu();
}

void PracticeSession::backToMenu() {
    // Clears m_plan, which would otherwise keep supplying the questions of the next standard set.
    if (m_plan) {
        endPlan();
    }
    m_questionNo = 0;
    m_wrongCount = 0;
    m_rightCount = 0;
    // HizayaGir leaves this button as it is, so it has to be hidden separately.
    m_view.setControlVisible(PracticeControl::Menu, false);
    HizayaGir();
    showMenuScreen();
}

} // namespace tabulon
