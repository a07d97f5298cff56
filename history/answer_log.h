#pragma once

#include "arithmetic/operation.h"
#include "progress_report.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tabulon::history {

// The plan id of the standard sets, the operation and level buttons' own.
inline constexpr std::int32_t kStandardPlan = 0;

// One click on an answer button, as the practice loop saw it.
struct AnswerClick {
    Operation operation = Operation::Addition;
    Level level = Level::Easy;
    std::int32_t left = 0; // the question's operands as shown
    std::int32_t right = 0;
    std::string chosen;         // the caption clicked
    std::string answer;         // the right answer
    std::int32_t elapsedMs = 0; // since the question was shown
    bool firstClick = false;    // the first answer click on this showing of the question
    bool firstOfSet = false;    // the first click of a practice set
    // The saved plan whose set it was; a plan's question has no level.
    std::int32_t plan = kStandardPlan;
};

// Leitner boxes: a fact drops to box 1 at a bad showing and climbs one box at a good one.
inline constexpr std::int32_t kBoxCount = 5;

// A fact whose last showings were missed or slow, with its box.
struct WeakFact {
    std::int32_t left = 0;
    std::int32_t right = 0;
    std::int32_t box = 1;
};

// The first clicks of each operation and level that has any, oldest first.
using PoolClicks = std::map<std::pair<Operation, Level>, std::vector<FirstClick>>;

// What the practice loop keeps in the history and asks of it, from the GUI thread.
class AnswerLog {
public:
    virtual ~AnswerLog() = default;
    // Keeps the click; a failure to store it is reported, never thrown.
    virtual void record(const AnswerClick& click) = 0;
    // The weak facts of one operation and level; none when the history can't be read.
    virtual std::vector<WeakFact> weakFacts(Operation operation, Level level) = 0;
    // Reads every first click away from the GUI thread, once each click recorded before the call
    // is stored, and hands them to `use` on that thread: no value when the history can't be read.
    // `done` runs afterwards on the GUI thread.
    virtual void readFirstClicks(std::function<void(std::optional<PoolClicks>)> use,
                                 std::function<void()> done) = 0;
    // The weak facts of the saved plans' questions of the operation, all plans together.
    virtual std::vector<WeakFact> planWeakFacts(Operation operation) = 0;
};

} // namespace tabulon::history
