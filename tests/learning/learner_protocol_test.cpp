/*
 * Tests the line protocol between the simulation and a learner that runs as a command of its own.
 * The parsers are tried directly on single lines; then whole runs use small shell scripts as
 * learners. In those, hello is answered with ok, ask with a button and a time, and test with a
 * typed answer, while result and bye get no reply. A script that departs from this must end the
 * run with a ProtocolError.
 */
#include "learning/sim/learner_protocol.h"
#include "learning/sim/simulation.h"

#include <chrono>
#include <gtest/gtest.h>

namespace tabulon::learning {
namespace {

TEST(LearnerProtocol, ReadsClicksStrictly) {
    struct Row {
        const char* line;
        bool fits;
    };
    // A click is exactly two plain numbers with one space between them: no sign, leading zero,
    // exponent, carriage return or further field. The last row is one above the milliseconds in a
    // day.
    const Row rows[] = {
        {"1 0", true},      {"4 2500", true},   {"0 100", false},  {"5 100", false},
        {"1  100", false},  {"1 100 ", false},  {" 1 100", false}, {"1", false},
        {"1 100 7", false}, {"01 100", false},  {"1 -5", false},   {"1 +5", false},
        {"1 1e3", false},   {"1 100\r", false}, {"", false},       {"1 86400001", false},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(parseClick(row.line).has_value(), row.fits) << '"' << row.line << '"';
    }
    EXPECT_EQ(parseClick("3 1234")->button, 3);
    EXPECT_EQ(parseClick("3 1234")->ms, 1234);
}

TEST(LearnerProtocol, ReadsTypedAnswersStrictly) {
    EXPECT_EQ(parseTypedAnswer("56 1800")->value, 56);
    EXPECT_EQ(parseTypedAnswer("56 1800")->ms, 1800);
    // There are two layers here: the line is well formed, so the outer optional holds an answer,
    // but "?" leaves the value inside it empty.
    EXPECT_FALSE(parseTypedAnswer("? 900")->value.has_value());
    for (const char* line : {"56", "?? 900", "-3 900", "56 x", "56 900 1", "? "}) {
        EXPECT_FALSE(parseTypedAnswer(line).has_value()) << '"' << line << '"';
    }
    EXPECT_TRUE(isOk("ok"));
    EXPECT_FALSE(isOk("ok "));
}

// The smallest course there is: one learner, one policy, one set on one day. The first question
// then comes at the same moment in each run, so the messages can be matched against "ask 61200 ".
SimOptions oneShortCourse(const std::string& learner) {
    SimOptions options;
    options.learnerCommand = learner;
    options.policies = {"adaptive"};
    options.learners = 1;
    options.course.days = 1;
    options.course.setsPerDay = 1;
    return options;
}

// Each learner breaks the protocol at one point; the run ends with a message naming the
// learner, its line and what was expected.
TEST(LearnerProtocol, ABrokenLineEndsTheRunNamingIt) {
    struct Row {
        const char* name;
        const char* learner;
        std::vector<std::string> said;
    };
    // Each "read l" takes one line from the simulation. The second one after ok keeps a mute
    // learner alive, so the run meets its time bound; without it the script would exit, which is
    // the case of the last row.
    const Row rows[] = {
        {"no ok to hello", "read l; echo hello", {"learner 1", "\"hello\"", "expected \"ok\""}},
        {"a button outside 1 to 4",
         "read l; echo ok; read l; echo 5 100",
         {"learner 1", "\"5 100\"", "in answer to \"ask 61200 ", "a button 1 to 4"}},
        {"a wrong count of fields",
         "read l; echo ok; read l; echo 2",
         {"learner 1", "\"2\"", "expected \"K MS\""}},
        // Both lines in one write once hello has come, so that the second is there, unasked,
        // when the first is read.
        {"an answer out of turn",
         "read l; printf 'ok\\n1 100\\n'; read l; read l",
         {"learner 1", "\"1 100\" out of turn", "after \"hello 1 1 ", "expected nothing"}},
        {"no answer within the bound",
         "read l; echo ok; read l; read l",
         {"learner 1", "no answer to \"ask 61200 ", "within 200 ms"}},
        {"a learner that ends", "read l; echo ok", {"learner 1", "ended"}},
    };
    for (const Row& row : rows) {
        try {
            runSimulation(oneShortCourse(row.learner), std::chrono::milliseconds(200));
            // Without this a run that accepts the broken line would let the row pass unnoticed.
            ADD_FAILURE() << row.name << ": the run went on";
        } catch (const ProtocolError& error) {
            // The parts are looked for one by one, so the wording between them may change freely.
            for (const std::string& part : row.said) {
                EXPECT_NE(std::string(error.what()).find(part), std::string::npos)
                    << row.name << ": \"" << error.what() << "\" lacks " << part;
            }
        }
    }
}

TEST(LearnerProtocol, ALearnerWhoAlwaysClicksTheFirstButtonIsAskedAgainUntilRight) {
    // Clicks 1, then 2, 3, 4 until told right; answers "?" at the test.
    const std::string learner =
        "while read w rest; do case $w in hello) echo ok; n=1;; "
        "ask) echo $n 1000; n=$((n+1));; result) case $rest in right) n=1;; esac;; "
        "test) echo '?' 1000;; bye) exit 0;; esac; done";
    SimOptions options = oneShortCourse(learner);
    // The figures come back in this order, which the checks by index at the end rely on.
    options.policies = {"standard", "weak-facts", "adaptive"};
    options.learners = 3;
    options.jobs = 2;
    const auto figures = runSimulation(options, std::chrono::seconds(10));
    ASSERT_EQ(figures.size(), 3u);
    for (const PolicyFigures& policy : figures) {
        // Every typed answer is "?", so no fact can count as mastered, however the clicks went.
        EXPECT_EQ(policy.masteredMean, 0) << policy.name;
        ASSERT_EQ(policy.successBySet.size(), 1u) << policy.name;
        // A right first click only when the right answer was on the first button.
        EXPECT_LE(policy.successBySet[0], 1.0) << policy.name;
        // Each question takes 1 s a click and 1 s for its result.
        EXPECT_GE(policy.practiceHours * 3600, 10 * 2.0) << policy.name;
        // At most four clicks and the result make 5 s a question, at least one click and the
        // result 2 s; ten questions take 20 to 50 s.
        EXPECT_LE(policy.practiceHours * 3600, 10 * 5.0) << policy.name;
    }
    // The standard policy has no log loss to report, while the adaptive one must give a figure.
    EXPECT_FALSE(figures[0].logLoss.has_value());
    EXPECT_TRUE(figures[2].logLoss.has_value());
}

} // namespace
} // namespace tabulon::learning
