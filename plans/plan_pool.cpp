/*
 * Turns a plan into pools of questions that can be counted, tested and drawn from. OperationPool
 * keeps multiplication and division as a sorted list of operand pairs, while addition and
 * subtraction are worked out from the two ranges without listing them. PlanPool builds a pool for
 * each operation, keeps those that aren't empty, and draws by picking a pool first. A draw changes
 * nothing in the pools; the randomness comes from the RandomSource passed in.
 */
#include "plan_pool.h"

#include <algorithm>
#include <set>
#include <stdexcept>

namespace tabulon::plans {

namespace {

constexpr std::int32_t kTableFactors = 13; // each table times 0 to 12

// An inverted range counts as empty: {1, 0} gives 0.
std::int32_t width(const OperandRange& range) {
    return std::max(0, range.high - range.low + 1);
}

std::int32_t drawIn(const OperandRange& range, RandomSource& random) {
    return range.low + random.randomBelow(width(range));
}

} // namespace

OperationPool::OperationPool(const Plan& plan, Operation operation)
    : m_operation(operation), m_left(plan.left), m_right(plan.right), m_belowZero(plan.belowZero) {
    if (!plan.operations.contains(operation)) {
        // Empty ranges and no tables: no question.
        m_left = m_right = {1, 0};
        return;
    }
    // A set, because the same pair can come up more than once: table 7 alone inserts 26 pairs, but
    // 7 x 7 twice, so 25 stay. Its order also leaves m_listed sorted, which the binary search in
    // contains() relies on.
    std::set<std::pair<std::int32_t, std::int32_t>> listed;
    for (const std::int32_t table : plan.tables) {
        for (std::int32_t factor = 0; factor < kTableFactors; ++factor) {
            if (operation == Operation::Multiplication) {
                listed.insert({table, factor});
                listed.insert({factor, table});
            } else if (operation == Operation::Division && table != 0) {
                // Built backwards from the answer, so each division comes out whole: table 7 gives
                // 0 / 7 to 84 / 7.
                listed.insert({table * factor, table});
            }
        }
    }
    m_listed.assign(listed.begin(), listed.end());
    if (operation == Operation::Subtraction && !m_belowZero) {
        for (std::int32_t left = m_left.low; left <= m_left.high; ++left) {
            m_subtractionSize += rightOperandsUpTo(left);
        }
    }
}

std::int64_t OperationPool::rightOperandsUpTo(std::int32_t left) const {
    // With right operands 2 to 10, a left of 5 gives 5 - 2 + 1 = 4 of them (2 to 5), 1 gives none
    // and 20 gives all 9.
    return std::clamp<std::int64_t>(std::int64_t{left} - m_right.low + 1, 0, width(m_right));
}

std::int64_t OperationPool::size() const {
    switch (m_operation) {
    case Operation::Addition:
        return std::int64_t{width(m_left)} * width(m_right);
    case Operation::Subtraction:
        return m_belowZero ? std::int64_t{width(m_left)} * width(m_right) : m_subtractionSize;
    default:
        return static_cast<std::int64_t>(m_listed.size());
    }
}

bool OperationPool::contains(std::int32_t first, std::int32_t second) const {
    if (m_operation == Operation::Multiplication || m_operation == Operation::Division) {
        return std::binary_search(m_listed.begin(), m_listed.end(), std::pair{first, second});
    }
    const bool inRanges = first >= m_left.low && first <= m_left.high && second >= m_right.low &&
                          second <= m_right.high;
    return inRanges && (m_operation == Operation::Addition || m_belowZero || first >= second);
}

std::int64_t OperationPool::distinctResults() const {
    if (empty()) {
        return 0;
    }
    if (m_operation == Operation::Multiplication || m_operation == Operation::Division) {
        std::set<std::int32_t> results;
        for (const auto& [first, second] : m_listed) {
            results.insert(resultOf(m_operation, first, second));
        }
        return static_cast<std::int64_t>(results.size());
    }
    // Sums and differences over two ranges fill the span between the extremes.
    if (m_operation == Operation::Addition) {
        return std::int64_t{m_left.high} + m_right.high - m_left.low - m_right.low + 1;
    }
    const std::int64_t highest = std::int64_t{m_left.high} - m_right.low;
    std::int64_t lowest = std::int64_t{m_left.low} - m_right.high;
    // Without negative results the span starts no lower than 0: left and right both 0 to 10 give
    // 11 results, against 21 with them.
    if (!m_belowZero) {
        lowest = std::max<std::int64_t>(lowest, 0);
    }
    return highest - lowest + 1;
}

Fact OperationPool::fact(std::int32_t first, std::int32_t second) const {
    return {m_operation, first, second, resultOf(m_operation, first, second)};
}

Fact OperationPool::draw(RandomSource& random) const {
    if (empty()) {
        throw std::logic_error("a question was drawn from an empty pool");
    }
    if (m_operation == Operation::Multiplication || m_operation == Operation::Division) {
        const auto& [first, second] = m_listed[static_cast<std::size_t>(
            random.randomBelow(static_cast<std::int32_t>(size())))];
        return fact(first, second);
    }
    if (m_operation == Operation::Addition || m_belowZero) {
        // Drawn in a statement of its own: as two arguments of one call, the order of the draws
        // would be unspecified, and the same random sequence could give different questions.
        const std::int32_t first = drawIn(m_left, random);
        return fact(first, drawIn(m_right, random));
    }
    // At most 1000 x 1000 questions: the count fits a draw.
    std::int64_t pick = random.randomBelow(static_cast<std::int32_t>(m_subtractionSize));
    std::int32_t left = m_left.low;
    // Walks the left operands until pick falls within one's share. Left 0 to 2 and right 0 to 10
    // have shares of 1, 2 and 3; a pick of 4 becomes 3, then 1, and stops at 2 - 1.
    while (pick >= rightOperandsUpTo(left)) {
        pick -= rightOperandsUpTo(left);
        ++left;
    }
    return fact(left, m_right.low + static_cast<std::int32_t>(pick));
}

PlanPool::PlanPool(const Plan& plan) {
    for (const OperationInfo& row : kOperations) {
        OperationPool pool(plan, row.operation);
        if (!pool.empty()) {
            m_pools.push_back(std::move(pool));
        }
    }
}

// Null means the operation has no questions in this plan. The pointer is into m_pools, so it lasts
// no longer than this PlanPool.
const OperationPool* PlanPool::find(Operation operation) const {
    for (const OperationPool& pool : m_pools) {
        if (pool.operation() == operation) {
            return &pool;
        }
    }
    return nullptr;
}

Fact PlanPool::draw(RandomSource& random) const {
    if (m_pools.empty()) {
        throw std::logic_error("a question was drawn from an empty plan");
    }
    if (m_pools.size() == 1) {
        return m_pools.front().draw(random);
    }
    return m_pools[static_cast<std::size_t>(
                       random.randomBelow(static_cast<std::int32_t>(m_pools.size())))]
        .draw(random);
}

} // namespace tabulon::plans
