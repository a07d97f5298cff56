/*
 * Rebuilds a practice for multiplication and division from the report's clicks and writes down
 * what it says of each Easy fact.
 */
#include "learning/fact_outlook.h"

#include "learning/adaptive_chooser.h"

namespace tabulon::learning {

void addOutlooks(history::ProgressReport& report, std::int64_t now) {
    report.outlookAt = now;
    for (const auto& [operation, clicks] :
         {std::pair{Operation::Multiplication, &report.multiplicationClicks},
          std::pair{Operation::Division, &report.divisionClicks}}) {
        const AdaptivePractice practice = practiceFrom(operation, Level::Easy, *clicks);
        for (const Fact& fact : factsOf(operation, Level::Easy)) {
            // Entries are appended and the list is not cleared first, so a second call would add
            // every fact again.
            report.outlooks.push_back({operation, fact.first, fact.second,
                                       practice.chance(fact, now), practice.nextDue(fact, now)});
        }
    }
}

} // namespace tabulon::learning
