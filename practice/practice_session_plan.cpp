// The practice loop's steps that only a plan's set takes; the standard set never reaches them.
#include "arithmetic/median.h"
#include "plans/plan_question.h"
#include "plans/plan_store.h"
#include "platform/tick_count.h"
#include "practice_session.h"
#include "settings/settings.h"
#include "sound/sound_cues.h"
#include "text/translatable.h"

#include <stdexcept>

namespace tabulon {

namespace {

// A leading "-" counts too, so a negative answer has at most five digits.
constexpr std::size_t kMaxTyped = 6;

// Puts a plan's question into the record the standard set uses, so showing, judging and recording
// work the same for both. Without choices the captions keep their initial values; a typed plan
// doesn't show them.
QuestionRecord recordOf(const plans::PlanQuestion& question, SignStyle signs) {
    QuestionRecord record;
    const plans::Fact& fact = question.fact;
    record.QuestionText = questionText(fact.operation, fact.first, fact.second, signs);
    record.RightAnswer = std::to_string(fact.result);
    record.FirstOperand = fact.first;
    record.SecondOperand = fact.second;
    if (question.hasChoices) {
        for (std::size_t i = 0; i < record.AnswerChoices.size(); ++i) {
            record.AnswerChoices[i] = std::to_string(question.choices[i]);
        }
    }
    return record;
}

// "007" and "-0" are the answers 7 and 0, as a learner means them.
std::string typedAnswer(const std::string& typed) {
    // The text must not be empty; enterTyped returns before this when nothing was typed.
    const bool negative = typed.front() == '-';
    // Skips the sign and the leading zeros together: in "-007" the first other character is at
    // index 3, which gives "-7".
    const std::size_t digits = typed.find_first_not_of("-0");
    // Nothing but signs and zeros: any zero makes the answer "0", and a lone "-" comes back
    // unchanged.
    if (digits == std::string::npos) {
        return typed.find('0') == std::string::npos ? typed : "0";
    }
    return (negative ? "-" : "") + typed.substr(digits);
}

} // namespace

void PracticeSession::enablePlans(PlanServices services) {
    // Built in place, because a struct with reference members can't be assigned. The view, store
    // and clock it refers to must outlive the session.
    m_planServices.emplace(services);
}

void PracticeSession::startPlan(const plans::Plan& plan) {
    if (!m_planServices) {
        throw std::logic_error("plans were started before they were enabled");
    }
    // This and the check above throw before any state changes, so a refused plan leaves the
    // session as it was.
    plans::requirePlayable(plan);
    // Set before the screen is prepared, since typesAnswers and showClock read the plan from here.
    m_plan = plan;
    m_pool.emplace(plan);
    m_questionNo = 0;
    m_rightCount = 0;
    m_wrongCount = 0;
    m_askedInSet.clear();
    // An earlier adaptive set may have left this on, and recordClick would then report the plan's
    // clicks to the chooser.
    m_adaptiveSet = false;
    m_solveTimes.clear();
    m_firstOfSet = true;
    m_countdown.reset();
    m_secondsShown = -1;
    m_bestScore.reset();

    PlanView& view = m_planServices->view;
    view.showPlanName(plan.name);
    view.takeTypedAnswers(typesAnswers());
    if (plan.timeMode == plans::TimeMode::Sprint) {
        m_bestScore = m_planServices->store.bestScore(plan.id);
        // One countdown spans the sprint; beginPlanQuestion doesn't restart it.
        m_countdown.emplace(m_planServices->ticks, plan.seconds);
        showClock();
        const std::string timeLeft =
            plans::spokenTimeLeft(plan.seconds, [&view](const char* text, std::int32_t n) {
                return view.shown(text, n);
            });
        view.announce(
            m_bestScore
                ? fillIn(view.shown(TABULON_TR("tabulon", "%1: %2, best score %3"), -1),
                         {plan.name, timeLeft, std::to_string(*m_bestScore)})
                : fillIn(view.shown(TABULON_TR("tabulon", "%1: %2"), -1), {plan.name, timeLeft}));
        view.setTicking(true);
    } else if (plan.timeMode == plans::TimeMode::PerQuestion) {
        // Created here so that beginPlanQuestion has a countdown to restart once the question is
        // on screen.
        m_countdown.emplace(m_planServices->ticks, plan.seconds);
    }
    HizayaGir();
    SoruGoster();
}

bool PracticeSession::typesAnswers() const {
    return m_plan && m_plan->answerMode == plans::AnswerMode::Typed;
}

std::optional<std::int32_t> PracticeSession::setLength() const {
    if (!m_plan) {
        return kQuestionsPerSet;
    }
    if (m_plan->timeMode == plans::TimeMode::Sprint) {
        return std::nullopt;
    }
    return m_plan->setLength;
}

void PracticeSession::generateFromPlan() {
    plans::PlanQuestion question;
    // The adaptive model follows the levels' own facts; within a plan both choices weigh its
    // weak facts.
    if (m_recording && m_settings.questionChoice() != QuestionChoice::Levels) {
        OperationWeakFacts weak;
        // The log is asked once for each operation in the pool, and each fact is paired with its
        // operation so that a mixed plan can tell them apart.
        for (const plans::OperationPool& own : m_pool->pools()) {
            for (const history::WeakFact& fact : m_recording->log.planWeakFacts(own.operation())) {
                weak.emplace_back(own.operation(), fact);
            }
        }
        question = drawPlanWithWeakFacts(*m_pool, m_plan->answerMode, weak, m_askedInSet, m_random);
    } else {
        question = plans::drawPlanQuestion(*m_pool, m_plan->answerMode, m_random);
    }
    // A plan can mix operations, so recordClick takes the operation from here rather than from the
    // chosen one.
    m_planOperation = question.fact.operation;
    m_question = recordOf(question, m_signs);
}

void PracticeSession::beginPlanQuestion() {
    m_typed.clear();
    m_solved = false;
    // The solve time runs from here to the first right answer, wrong tries included.
    m_planShownAt = m_planServices->ticks.now();
    if (m_plan->timeMode == plans::TimeMode::PerQuestion) {
        m_countdown->restart();
        m_secondsShown = -1;
        showClock();
        // Switched on again for each question, because solving it or running out of time switches
        // it off.
        m_planServices->view.setTicking(true);
    }
}

void PracticeSession::planQuestionSolved() {
    // A repeated right answer finds the flag already set, so it adds no second solve time to the
    // median.
    if (std::exchange(m_solved, true)) {
        return;
    }
    m_solveTimes.push_back(static_cast<std::int32_t>(m_planServices->ticks.now() - m_planShownAt));
    if (m_plan->timeMode == plans::TimeMode::PerQuestion) {
        m_planServices->view.setTicking(false);
    }
}

void PracticeSession::showTyped() {
    std::string text = m_question.QuestionText;
    // With nothing typed the "?" stays, so erasing the last character brings it back.
    if (!m_typed.empty() && !text.empty()) {
        text.pop_back();
        text += m_typed;
    }
    m_view.setQuestionText(text);
}

void PracticeSession::typeCharacter(char character) {
    const bool digit = character >= '0' && character <= '9';
    if (!typesAnswers() || m_solved || m_typed.size() >= kMaxTyped ||
        !(digit || (character == '-' && m_typed.empty()))) {
        return;
    }
    m_typed += character;
    showTyped();
}

void PracticeSession::eraseTyped() {
    if (!typesAnswers() || m_solved || m_typed.empty()) {
        return;
    }
    m_typed.pop_back();
    showTyped();
}

void PracticeSession::enterTyped() {
    if (!typesAnswers()) {
        return;
    }
    if (m_solved) {
        next();
        return;
    }
    // A lone minus sign is not yet an answer, so Enter neither judges it nor counts a miss.
    if (m_typed.empty() || m_typed == "-") {
        return;
    }
    // The label keeps the wrong answer until the next key starts a new one.
    const std::string typed = typedAnswer(std::exchange(m_typed, {}));
    // answer compares texts, so "007" would miss the right answer "7" if it were passed as typed.
    answer(typed);
}

void PracticeSession::showClock() {
    const std::int32_t seconds = m_countdown->secondsShown();
    const PlanView& view = m_planServices->view;
    std::string text = plans::clockText(seconds);
    if (m_plan->timeMode == plans::TimeMode::Sprint && m_bestScore) {
        text = fillIn(view.shown(TABULON_TR("tabulon", "%1   Best: %2"), -1),
                      {text, std::to_string(*m_bestScore)});
    }
    m_planServices->view.showTimeLeft(text);
}

void PracticeSession::tick() {
    if (!m_plan || !m_countdown) {
        return;
    }
    const bool sprint = m_plan->timeMode == plans::TimeMode::Sprint;
    // A solved question's clock stands still, so it can't run out while the learner has yet to
    // press "Next". A sprint's clock goes on.
    if (!sprint && m_solved) {
        return;
    }
    // Ticks come several times a second; acting only on a changed figure keeps an announcement
    // from being repeated within the same second.
    if (const std::int32_t seconds = m_countdown->secondsShown(); seconds != m_secondsShown) {
        m_secondsShown = seconds;
        showClock();
        // A question's own few seconds would only talk over the question.
        if (sprint && plans::announcesSeconds(seconds)) {
            PlanView& view = m_planServices->view;
            view.announce(plans::spokenTimeLeft(seconds, [&view](const char* text, std::int32_t n) {
                return view.shown(text, n);
            }));
        }
    }
    if (!m_countdown->over()) {
        return;
    }
    if (sprint) {
        endSprint();
    } else {
        questionTimeUp();
    }
}

void PracticeSession::questionTimeUp() {
    m_planServices->view.setTicking(false);
    // Stops further typing and makes Enter go on to the next question, which then counts this one
    // as wrong. No click is recorded, and neither the lifetime counts nor the solve times change.
    m_solved = true;
    m_questionMissed = true;
    m_typed.clear();
    m_view.setQuestionText(solvedQuestion());
    m_view.showResult(TABULON_TR("tabulon", "Time is up"),
                      m_settings.colour(ColourKey::WrongForeground),
                      m_settings.colour(ColourKey::WrongBackground));
    m_view.setNextEnabled(true);
    m_view.makeNextDefault();
    m_cues.PlaySoundCue(SoundCue::WrongAnswer);
}

void PracticeSession::endSprint() {
    // Stopped before the modal summary: the plan and its finished countdown are still in place, so
    // another tick would end the sprint again.
    m_planServices->view.setTicking(false);
    // A question solved but not yet closed counts; one still open does not.
    if (m_solved) {
        // next would have counted it, but was not pressed: with 12 right so far and this one
        // solved without a miss, the score is 13.
        ++(m_questionMissed ? m_wrongCount : m_rightCount);
    }
    plans::PlanStore& store = m_planServices->store;
    // A plan not saved yet has no best to beat.
    const bool saved = m_plan->id != 0;
    // Offered before the best score is read back, so that the summary's best includes this sprint.
    const bool newBest = saved && store.offerScore(m_plan->id, m_rightCount);
    const std::int32_t best =
        saved ? store.bestScore(m_plan->id).value_or(m_rightCount) : m_rightCount;
    const SprintSummary summary{
        m_plan->name,           std::to_string(m_rightCount), std::to_string(m_wrongCount),
        medianOf(m_solveTimes), std::to_string(best),         newBest};
    m_planServices->view.showSprintSummary(summary);
    // Comes last, because it clears the plan and the counters that the summary was built from.
    backToMenu();
}

void PracticeSession::endPlan() {
    m_plan.reset();
    m_pool.reset();
    m_countdown.reset();
    m_typed.clear();
    // The services are there whenever a plan was running, since startPlan refuses to start without
    // them.
    PlanView& view = m_planServices->view;
    view.takeTypedAnswers(false);
    view.setTicking(false);
    view.showPlanName("");
    view.showTimeLeft("");
}

} // namespace tabulon
