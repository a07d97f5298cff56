/*
 * Sorts a chance into one of three states: 0.8 is already known, 0.5 still learning, 0.49 weak.
 */
#include "outlook_text.h"

namespace tabulon {

namespace {

constexpr double kKnownFrom = 0.8;
constexpr double kWeakBelow = 0.5;

} // namespace

history::FactState outlookState(double chance) {
    if (chance >= kKnownFrom) {
        return history::FactState::Known;
    }
    return chance < kWeakBelow ? history::FactState::Weak : history::FactState::Learning;
}

} // namespace tabulon
