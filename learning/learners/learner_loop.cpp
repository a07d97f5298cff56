/*
 * Plays a simulated learner over a line protocol: each input line becomes a call on a Learner,
 * which asks the Memory how likely and how fast a recall is and writes the reply. An ask settles
 * at its first click whether the fact is recalled. The result after it either closes the question
 * and hands it to the memory, or strikes out the button, so that the next ask of the same fact is
 * a retry. A hello belongs before these, as it seeds the one generator behind the draws. A test
 * uses that generator too but reports no encounter.
 */
#include "learning/learners/learner_loop.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace tabulon::learners {

namespace {

// A backup strategy is slower than recall, the more so the larger the smaller operand
// (counting on or adding again once per unit of it; Siegler & Shrager 1984), and right most of
// the time.
constexpr double kWorkOutBaseMs = 2500;
constexpr double kWorkOutPerStepMs = 450;
// A failed working out becomes a guess, which can still hit: at a first click with four buttons
// the right one comes up with chance 0.7 + 0.3 / 4 = 0.775.
constexpr double kWorkOutRight = 0.7;
constexpr double kGuessMinMs = 1500;
constexpr double kGuessMaxMs = 3500;

// Only the product is widened to 64 bits before it is computed. Signs other than the three named
// divide and drop the remainder, so the second operand must not be 0 there.
std::int64_t valueOf(const FactKey& fact) {
    switch (fact.sign) {
    case '+':
        return fact.first + fact.second;
    case '-':
        return fact.first - fact.second;
    case 'x':
        return std::int64_t{fact.first} * fact.second;
    default:
        return fact.first / fact.second;
    }
}

class Learner {
public:
    Learner(Memory& memory, std::ostream& out) : m_memory(memory), m_out(out) {}

    // The generator is seeded before the memory begins, because the memory draws the new learner's
    // traits from it.
    void hello(std::uint64_t seed) {
        m_random.seed(seed);
        m_memory.begin(m_random);
        m_out << "ok\n" << std::flush;
    }

    void ask(double time, const FactKey& fact, const std::vector<std::string>& choices) {
        const std::string right = std::to_string(valueOf(fact));
        // A retry needs an open question with a wrong click on the same fact. It keeps the recall
        // drawn at the first click; a fresh draw would let a missed fact reach the memory as
        // recalled.
        const bool retry = m_asked && m_tried.size() > 0 && sameFact(fact);
        if (!retry) {
            m_fact = fact;
            m_asked = true;
            m_tried.clear();
            m_recalled = chance() < m_memory.recallChance(fact, time);
        }
        std::size_t button = 0;
        double ms = 0;
        if (m_recalled && !retry) {
            button = indexOf(choices, right);
            ms = m_memory.recallMs(fact, time);
        } else if (chance() < kWorkOutRight) {
            button = indexOf(choices, right);
            ms = workOutMs(fact);
        } else {
            button = guess(choices.size());
            ms = kGuessMinMs + chance() * (kGuessMaxMs - kGuessMinMs);
        }
        m_lastButton = button;
        m_lastTime = time;
        // Buttons count from 0 in here and from 1 in the protocol.
        m_out << button + 1 << ' ' << std::lround(ms) << '\n' << std::flush;
    }

    void result(bool right) {
        if (right) {
            // The memory hears of a question once, when it is answered right, with the time of the
            // latest ask. A fact worked out right at the first click still counts as not recalled.
            m_memory.encounter(m_fact, m_lastTime, m_recalled);
            m_asked = false;
            m_tried.clear();
        } else {
            m_tried.push_back(m_lastButton);
        }
    }

    // There are no buttons here, so a failure is written as a question mark. With a recall chance
    // of 0.5 the answer is right with chance 0.5 + 0.5 * 0.7 = 0.85.
    void test(double time, const FactKey& fact) {
        if (chance() < m_memory.recallChance(fact, time)) {
            m_out << valueOf(fact) << ' ' << std::lround(m_memory.recallMs(fact, time)) << '\n';
        } else if (chance() < kWorkOutRight) {
            m_out << valueOf(fact) << ' ' << std::lround(workOutMs(fact)) << '\n';
        } else {
            m_out << "? " << std::lround(kGuessMinMs) << '\n';
        }
        m_out << std::flush;
    }

private:
    bool sameFact(const FactKey& fact) const {
        return fact.sign == m_fact.sign && fact.first == m_fact.first &&
               fact.second == m_fact.second;
    }
    double chance() { return std::uniform_real_distribution<double>(0, 1)(m_random); }
    // For 7 x 8 the base is 2500 + 450 * 7 = 5650 ms, and the random factor from e^-0.1 to e^0.1
    // spreads it over about 5.1 to 6.2 s.
    double workOutMs(const FactKey& fact) {
        const double steps = std::min(fact.first, fact.second);
        return (kWorkOutBaseMs + kWorkOutPerStepMs * steps) * std::exp(0.2 * (chance() - 0.5));
    }
    std::size_t indexOf(const std::vector<std::string>& choices, const std::string& right) {
        const auto found = std::find(choices.begin(), choices.end(), right);
        return found == choices.end() ? guess(choices.size())
                                      : static_cast<std::size_t>(found - choices.begin());
    }
    // Picks evenly among the buttons not yet tried, of which at least one must be left. With
    // button 2 of four tried, the open ones are 0, 1 and 3, and a draw of 0.5 gives index 1. The
    // remainder keeps the index in range should the product round up to the size.
    std::size_t guess(std::size_t count) {
        std::vector<std::size_t> open;
        for (std::size_t i = 0; i < count; ++i) {
            if (std::find(m_tried.begin(), m_tried.end(), i) == m_tried.end()) {
                open.push_back(i);
            }
        }
        return open[static_cast<std::size_t>(chance() * static_cast<double>(open.size())) %
                    open.size()];
    }

    Memory& m_memory;
    std::ostream& m_out;
    std::mt19937_64 m_random;
    FactKey m_fact;
    bool m_asked = false;
    bool m_recalled = false;
    std::vector<std::size_t> m_tried;
    std::size_t m_lastButton = 0;
    double m_lastTime = 0;
};

FactKey factOf(std::istringstream& fields) {
    FactKey fact;
    std::string sign;
    fields >> fact.first >> sign >> fact.second;
    fact.sign = sign.empty() ? 'x' : sign[0];
    return fact;
}

} // namespace

// Ends with 0 at bye or at the end of the input, and with 2 at the first unknown word; a blank
// line counts as one.
int runLearner(Memory& memory, std::istream& in, std::ostream& out) {
    Learner learner(memory, out);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string word;
        fields >> word;
        if (word == "hello") {
            std::string version;
            std::string number;
            std::uint64_t seed = 0;
            fields >> version >> number >> seed;
            learner.hello(seed);
        } else if (word == "ask") {
            double time = 0;
            fields >> time;
            const FactKey fact = factOf(fields);
            std::vector<std::string> choices(4);
            for (std::string& choice : choices) {
                fields >> choice;
            }
            learner.ask(time, fact, choices);
        } else if (word == "result") {
            fields >> word;
            learner.result(word == "right");
        } else if (word == "test") {
            double time = 0;
            fields >> time;
            learner.test(time, factOf(fields));
        } else if (word == "bye") {
            return 0;
        } else {
            std::cerr << "learner: unexpected line \"" << line << "\"\n";
            return 2;
        }
    }
    return 0;
}

} // namespace tabulon::learners
