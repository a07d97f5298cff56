/*
 * Holds three ways of choosing practice questions behind one interface, and the factory that picks
 * one by name. The course calls them in a fixed rhythm: beginSet, then next and answered in turn
 * for each question. The first policy ignores the answers, the second keeps a small record per
 * fact and favours the weak ones, and the third leaves choice and prediction to the adaptive
 * practice. All draw from the caller's random source, so a seeded one makes a course repeatable.
 */
#include "learning/sim/practice_policy.h"

#include "history/history_store.h"
#include "learning/adaptive_chooser.h"
#include "practice/weak_facts_draw.h"

#include <algorithm>
#include <map>

namespace tabulon::learning {

namespace {

// The random draw within the level, as the program makes it with no option chosen.
class StandardPolicy final : public PracticePolicy {
public:
    StandardPolicy(const PolicyCourse& course, RandomSource& random)
        : m_course(course), m_random(random) {}
    void beginSet() override {}
    QuestionRecord next(std::int64_t) override {
        return generateQuestion(m_course.operation, m_course.level, m_random);
    }
    void answered(const Showing&) override {}
    std::optional<double> predictedChance(const Fact&, std::int64_t) const override {
        return std::nullopt;
    }

private:
    PolicyCourse m_course;
    RandomSource& m_random;
};

// "Ask weak facts more often": the program's draw over the Leitner boxes that the practice
// history keeps per fact, updated here by the history's own rule at each first click.
class WeakFactsPolicy final : public PracticePolicy {
public:
    WeakFactsPolicy(const PolicyCourse& course, RandomSource& random)
        : m_course(course), m_random(random) {}
    // Only the pairs asked in this set are forgotten; the books go on through the whole course.
    void beginSet() override { m_asked.clear(); }
    QuestionRecord next(std::int64_t) override {
        // Worked out afresh for every question, so an answer counts from the very next draw. Only
        // facts answered at least once have a book and can be in the list.
        std::vector<history::WeakFact> weak;
        for (const auto& [pair, book] : m_books) {
            if (history::factState(book.showings, book.recent) == history::FactState::Weak) {
                weak.push_back({pair.first, pair.second, static_cast<std::int32_t>(book.box)});
            }
        }
        QuestionRecord record =
            drawWithWeakFacts(m_course.operation, m_course.level, weak, m_asked, m_random);
        // Noted after the draw, so that the later draws of the same set know of this pair.
        m_asked.insert({record.FirstOperand, record.SecondOperand});
        return record;
    }
    void answered(const Showing& showing) override {
        // The first answer to a fact creates its book here, with no showings and box 1.
        Book& book = m_books[{showing.fact.first, showing.fact.second}];
        // A right answer that took too long counts as a failure: it sends the fact back to box 1
        // just as a wrong one does.
        const bool good = showing.right && showing.responseMs <= history::kKnownWithinMs;
        ++book.showings;
        book.box = good ? std::min<std::int64_t>(book.box + 1, history::kBoxCount) : 1;
        // The last three outcomes as bits, the newest lowest. After right, wrong, right this is
        // 101; a failure shifts it to 1010, and the mask leaves 010, so 5 becomes 2.
        book.recent = ((book.recent << 1) | (good ? 1 : 0)) & 7;
    }
    std::optional<double> predictedChance(const Fact&, std::int64_t) const override {
        return std::nullopt;
    }

private:
    struct Book {
        std::int64_t showings = 0;
        std::int64_t recent = 0;
        std::int64_t box = 1;
    };
    PolicyCourse m_course;
    RandomSource& m_random;
    AskedPairs m_asked;
    // A sorted map, so the weak facts are listed in the same order in every run.
    std::map<std::pair<std::int32_t, std::int32_t>, Book> m_books;
};

// The learner model and the scheduler; the answer choices follow the program's rules.
class AdaptivePolicy final : public PracticePolicy {
public:
    AdaptivePolicy(const PolicyCourse& course, RandomSource& random)
        : m_course(course), m_random(random),
          m_practice(factsOf(course.operation, course.level), course.target, course.setSize) {}
    void beginSet() override { m_practice.beginSet(); }
    QuestionRecord next(std::int64_t time) override {
        // The scheduler alone decides the fact; the random source serves only to make the question
        // around it.
        const Fact fact = m_practice.next(time);
        return questionForPair(m_course.operation, m_course.level, fact.first, fact.second,
                               m_random);
    }
    void answered(const Showing& showing) override { m_practice.answered(showing); }
    // The one policy here with a prediction, so the only one whose course outcome gets calibration
    // pairs.
    std::optional<double> predictedChance(const Fact& fact, std::int64_t time) const override {
        return m_practice.chance(fact, time);
    }

private:
    PolicyCourse m_course;
    RandomSource& m_random;
    AdaptivePractice m_practice;
};

} // namespace

// The policy copies `course` but keeps a reference to `random`, which must outlive it.
std::unique_ptr<PracticePolicy> makePolicy(const std::string& name, const PolicyCourse& course,
                                           RandomSource& random) {
    if (name == "standard") {
        return std::make_unique<StandardPolicy>(course, random);
    }
    if (name == "weak-facts") {
        return std::make_unique<WeakFactsPolicy>(course, random);
    }
    if (name == "adaptive") {
        return std::make_unique<AdaptivePolicy>(course, random);
    }
    // Callers must rule out other names beforehand or test for null.
    return nullptr;
}

} // namespace tabulon::learning
