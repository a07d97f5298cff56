/*
 * Runs one simulated learner from its first practice set to the delayed test, on a simulated clock
 * in milliseconds that moves only by the response times the learner reports and a fixed reading
 * time. Within a set, the policy picks a question, the learner process answers over its pipe, and
 * the first click goes back to the policy, so each choice can build on the earlier ones. The test
 * comes last: it asks for the policy's predictions first, then for typed answers, which the policy
 * is not told. Everything is gathered in one outcome, and any line that doesn't parse ends the
 * course with a ProtocolError.
 */
#include "learning/sim/course_run.h"

#include "learning/sim/learner_protocol.h"
#include "learning/sim/seeded_random.h"
#include "practice/level_pool.h"

#include <algorithm>
#include <string>

namespace tabulon::learning {

namespace {

constexpr std::int64_t kSecondsPerDay = 86400;
constexpr std::int64_t kFirstSetAt = 17 * 3600;
constexpr std::int64_t kBetweenSets = 30 * 60;
// The time a learner takes to read a question's result before the next.
constexpr std::int64_t kReadResultMs = 1000;
// The course's random draws and the test's order come from the learner's seed, but apart.
constexpr std::uint64_t kTestOrderStream = 0x9e3779b97f4a7c15ULL;

// The protocol's signs are plain ASCII, so that a learner in any language reads them.
const char* signOf(Operation operation) {
    // There is no default label, so a compiler can warn when an Operation is added without a sign.
    // Division leaves the switch for the last return, which gives the function a value on every
    // path.
    switch (operation) {
    case Operation::Addition:
        return "+";
    case Operation::Subtraction:
        return "-";
    case Operation::Multiplication:
        return "x";
    case Operation::Division:
        break;
    }
    return "/";
}

std::string factText(Operation operation, std::int32_t first, std::int32_t second) {
    return std::to_string(first) + " " + signOf(operation) + " " + std::to_string(second);
}

// One object serves one course: m_outcome only adds up and is never reset, so run() must be called
// once.
class Course {
public:
    Course(LearnerProcess& learner, const CourseSettings& settings, std::uint64_t seed)
        : m_learner(learner), m_settings(settings), m_random(seed),
          m_policy(makePolicy(settings.policyName, settings.policy, m_random)) {}

    // Each question until its right click; returns whether the first click was right.
    bool askQuestion(std::int64_t& nowMs) {
        // makePolicy gives null for a name it doesn't know, so settings.policyName must be checked
        // before a Course is made.
        PracticePolicy& policy = *m_policy;
        const QuestionRecord record = policy.next(nowMs / 1000);
        std::string line;
        const std::string prefix =
            factText(m_settings.policy.operation, record.FirstOperand, record.SecondOperand);
        bool first = true;
        bool firstRight = false;
        while (true) {
            // Built anew for every click, because the time moves on after a wrong one. At 17:00 on
            // day 1 a line may be "ask 147600 7 x 8 54 56 63 64", as 86400 + 61200 = 147600.
            line = "ask " + std::to_string(nowMs / 1000) + " " + prefix;
            for (const std::string& choice : record.AnswerChoices) {
                line += " " + choice;
            }
            const std::string answer = m_learner.ask(line);
            const auto click = parseClick(answer);
            if (!click) {
                throw ProtocolError(m_learner.name() + ": line \"" + answer + "\" in answer to \"" +
                                    line +
                                    "\": expected \"K MS\", a button 1 to 4 and a time in ms");
            }
            // parseClick lets only 1 to 4 through, so the index is 0 to 3, and the question must
            // have four choices.
            const bool right = record.AnswerChoices[static_cast<std::size_t>(click->button - 1)] ==
                               record.RightAnswer;
            m_outcome.practiceMs += click->ms;
            // Only the first click shows what the learner knew; later ones merely narrow the
            // choices down. This runs before nowMs moves, so the policy gets the same time here as
            // it got in next().
            if (first) {
                policy.answered(
                    {{m_settings.policy.operation, record.FirstOperand, record.SecondOperand},
                     nowMs / 1000,
                     right,
                     click->ms});
                firstRight = right;
                first = false;
            }
            nowMs += click->ms;
            m_learner.tell(right ? "result right" : "result wrong");
            if (right) {
                break;
            }
        }
        // Added once per question, not per click: a wrong click after 3000 ms and a right one
        // after 2000 ms make 6000 ms of practice.
        m_outcome.practiceMs += kReadResultMs;
        nowMs += kReadResultMs;
        return firstRight;
    }

    CourseOutcome run(std::int32_t learnerNumber, std::uint64_t seed) {
        const std::string hello =
            "hello 1 " + std::to_string(learnerNumber) + " " + std::to_string(seed);
        const std::string answer = m_learner.ask(hello);
        if (!isOk(answer)) {
            throw ProtocolError(m_learner.name() + ": line \"" + answer + "\" in answer to \"" +
                                hello + "\": expected \"ok\"");
        }
        for (std::int32_t day = 0; day < m_settings.days; ++day) {
            for (std::int32_t set = 0; set < m_settings.setsPerDay; ++set) {
                // The start depends only on the day and set numbers. Day 1, set 1 gives (86400 +
                // 61200 + 1800) * 1000 = 149,400,000 ms; the constants are 64-bit, so the product
                // is too.
                std::int64_t nowMs =
                    (day * kSecondsPerDay + kFirstSetAt + set * kBetweenSets) * 1000;
                m_policy->beginSet();
                std::int32_t right = 0;
                for (std::int32_t q = 0; q < m_settings.policy.setSize; ++q) {
                    right += askQuestion(nowMs) ? 1 : 0;
                }
                m_outcome.successBySet.push_back(static_cast<double>(right) /
                                                 m_settings.policy.setSize);
            }
        }
        test(seed);
        return m_outcome;
    }

private:
    void test(std::uint64_t seed) {
        const std::int64_t lastDay = m_settings.days - 1;
        // Days count from 0, so 30 days and a test 7 days after put it on day 29 + 7 = 36, at the
        // hour of a first set.
        std::int64_t nowMs =
            ((lastDay + m_settings.testAfterDays) * kSecondsPerDay + kFirstSetAt) * 1000;
        auto pool = levelPool(m_settings.policy.operation, m_settings.policy.level);
        // A generator of its own keeps the order free of how many draws the policy made: the same
        // seed and pool give every policy the same test order.
        SeededRandom order(seed ^ kTestOrderStream);
        // A Fisher-Yates shuffle: each step swaps the last open place with a random one among the
        // first i, itself included.
        for (std::size_t i = pool.size(); i > 1; --i) {
            std::swap(
                pool[i - 1],
                pool[static_cast<std::size_t>(order.randomBelow(static_cast<std::int32_t>(i)))]);
        }
        const std::int64_t testStart = nowMs / 1000;
        // All predictions are made for the start of the test, before any answer moves the clock;
        // chances[i] belongs to pool[i], so the pool must keep its order from here on.
        std::vector<std::optional<double>> chances;
        for (const auto& [first, second] : pool) {
            chances.push_back(
                m_policy->predictedChance({m_settings.policy.operation, first, second}, testStart));
        }
        for (std::size_t i = 0; i < pool.size(); ++i) {
            const auto [first, second] = pool[i];
            const std::string line = "test " + std::to_string(nowMs / 1000) + " " +
                                     factText(m_settings.policy.operation, first, second);
            const std::string answer = m_learner.ask(line);
            const auto typed = parseTypedAnswer(answer);
            if (!typed) {
                throw ProtocolError(m_learner.name() + ": line \"" + answer + "\" in answer to \"" +
                                    line + "\": expected \"ANSWER MS\" or \"? MS\"");
            }
            nowMs += typed->ms;
            // Right but slow is not mastered. For "?" the value is empty, and an empty optional
            // equals no number.
            const bool mastered =
                typed->value == rightAnswerOf(m_settings.policy.operation, first, second) &&
                typed->ms <= kFluentWithinMs;
            m_outcome.mastered += mastered ? 1 : 0;
            if (chances[i]) {
                m_outcome.predictions.emplace_back(*chances[i], mastered);
            }
        }
    }

    LearnerProcess& m_learner;
    const CourseSettings& m_settings;
    // Must stay declared before m_policy: members are built in this order, and the policy is given
    // a reference to it.
    SeededRandom m_random;
    std::unique_ptr<PracticePolicy> m_policy;
    CourseOutcome m_outcome;
};

} // namespace

CourseOutcome runCourse(LearnerProcess& learner, const CourseSettings& settings,
                        std::int32_t learnerNumber, std::uint64_t seed) {
    Course course(learner, settings, seed);
    return course.run(learnerNumber, seed);
}

} // namespace tabulon::learning
