/*
 * Checks factState as a table, each row giving a number of showings, the bits of their outcomes
 * and the state expected from both.
 */
#include "history/history_store.h"

#include <gtest/gtest.h>

namespace tabulon::history {
namespace {

struct StateRow {
    const char* name;
    // Tells how many bits count: 0b11 after two showings is Learning, not Weak for the zero in the
    // third place.
    std::int64_t showings;
    // A set bit is a good showing and older ones lie to the left, so 0b110 is a bad newest after
    // two good ones.
    std::int64_t recent; // newest outcome in bit 0
    FactState state;
};

TEST(FactState, FollowsTheLastThreeShowings) {
    const StateRow rows[] = {
        {"never shown", 0, 0, FactState::Unseen},
        {"one good showing is not yet known", 1, 0b1, FactState::Learning},
        {"two good showings are not yet known", 2, 0b11, FactState::Learning},
        {"three good showings", 3, 0b111, FactState::Known},
        {"a bad first showing", 1, 0b0, FactState::Weak},
        {"a bad showing among two", 2, 0b10, FactState::Weak},
        {"a bad showing two back", 5, 0b011, FactState::Weak},
        {"good again after a bad one, three times", 9, 0b111, FactState::Known},
        {"the newest bad after many good", 12, 0b110, FactState::Weak},
    };
    for (const StateRow& row : rows) {
        EXPECT_EQ(factState(row.showings, row.recent), row.state) << row.name;
    }
}

} // namespace
} // namespace tabulon::history
