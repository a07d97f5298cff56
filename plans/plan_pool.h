#pragma once

#include "plan.h"
#include "platform/random_source.h"

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace tabulon::plans {

// One question of a pool: its operands as shown and its result.
struct Fact {
    Operation operation = Operation::Addition;
    std::int32_t first = 0;
    std::int32_t second = 0;
    std::int32_t result = 0;
    bool operator==(const Fact&) const = default;
};

// Every question a plan asks of one operation, each equally likely.
class OperationPool {
public:
    OperationPool(const Plan& plan, Operation operation);

    Operation operation() const { return m_operation; }
    bool empty() const { return size() == 0; }
    std::int64_t size() const;
    bool contains(std::int32_t first, std::int32_t second) const;
    // How many different results its questions have.
    std::int64_t distinctResults() const;
    Fact draw(RandomSource& random) const;

private:
    Fact fact(std::int32_t first, std::int32_t second) const;
    // Subtraction that stays at zero or above: for each left operand, the right ones below it.
    std::int64_t rightOperandsUpTo(std::int32_t left) const;

    Operation m_operation;
    OperandRange m_left;
    OperandRange m_right;
    bool m_belowZero = false;
    // The tables' questions, listed: at most 13 x 13 x 2 of them.
    std::vector<std::pair<std::int32_t, std::int32_t>> m_listed;
    std::int64_t m_subtractionSize = 0;
};

// The pools of a plan's operations that have questions, in the order of the operations.
class PlanPool {
public:
    explicit PlanPool(const Plan& plan);

    bool empty() const { return m_pools.empty(); }
    const std::vector<OperationPool>& pools() const { return m_pools; }
    const OperationPool* find(Operation operation) const;
    // An operation, each equally likely (no draw when there is one), then one of its questions.
    Fact draw(RandomSource& random) const;

private:
    std::vector<OperationPool> m_pools;
};

} // namespace tabulon::plans
