#pragma once

#include "text/translatable.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>

namespace tabulon {

// The numbers are those the practice loop keeps and the history stores; they never change.
enum class Operation : std::int16_t {
    Addition = 1,
    Subtraction = 2,
    Multiplication = 3,
    Division = 4
};
enum class Level : std::int16_t { Easy = 1, Medium = 2, Hard = 3 };

struct OperationInfo {
    Operation operation;
    const char* name;    // "Addition"
    const char* caption; // the menu button's, with its access key
    const char* sign;    // as a question shows it, UTF-8
};

// In the order of their numbers and of the menu's buttons.
inline constexpr OperationInfo kOperations[] = {
    {Operation::Addition, TABULON_TR("tabulon", "Addition"), TABULON_TR("tabulon", "&Addition (+)"),
     "+"},
    {Operation::Subtraction, TABULON_TR("tabulon", "Subtraction"),
     TABULON_TR("tabulon", "&Subtraction (-)"), "-"},
    {Operation::Multiplication, TABULON_TR("tabulon", "Multiplication"),
     TABULON_TR("tabulon", "&Multiplication (x)"), "x"},
    {Operation::Division, TABULON_TR("tabulon", "Division"),
     TABULON_TR("tabulon", "&Division (\u00F7)"), "\u00F7"},
};

// How schools write the signs of multiplication and division: the program's own "x" and "\u00F7",
// a centred dot and a colon (German, Polish), or a cross and a colon (French, Spanish, Dutch).
enum class SignStyle : std::uint8_t { Standard, DotColon, CrossColon };

struct LevelInfo {
    Level level;
    const char* name;
    const char* caption;
};

inline constexpr LevelInfo kLevels[] = {
    {Level::Easy, TABULON_TR("tabulon", "Easy"), TABULON_TR("tabulon", "&Easy")},
    {Level::Medium, TABULON_TR("tabulon", "Medium"), TABULON_TR("tabulon", "&Medium")},
    {Level::Hard, TABULON_TR("tabulon", "Hard"), TABULON_TR("tabulon", "&Hard")},
};

constexpr std::int16_t number(Operation operation) {
    return static_cast<std::int16_t>(operation);
}
constexpr std::int16_t number(Level level) {
    return static_cast<std::int16_t>(level);
}

// about() finds a row by its number.
static_assert([] {
    for (std::size_t i = 0; i < std::size(kOperations); ++i) {
        if (number(kOperations[i].operation) != static_cast<std::int16_t>(i + 1)) {
            return false;
        }
    }
    for (std::size_t i = 0; i < std::size(kLevels); ++i) {
        if (number(kLevels[i].level) != static_cast<std::int16_t>(i + 1)) {
            return false;
        }
    }
    return true;
}());

// Wide enough for any number a file holds, so that none wraps into range.
constexpr std::optional<Operation> operationNumbered(std::int64_t number) {
    for (const OperationInfo& row : kOperations) {
        if (static_cast<std::int64_t>(row.operation) == number) {
            return row.operation;
        }
    }
    return std::nullopt;
}
constexpr std::optional<Level> levelNumbered(std::int64_t number) {
    for (const LevelInfo& row : kLevels) {
        if (static_cast<std::int64_t>(row.level) == number) {
            return row.level;
        }
    }
    return std::nullopt;
}

// A value cast from a number outside the tables throws std::out_of_range.
constexpr const OperationInfo& about(Operation operation) {
    if (!operationNumbered(number(operation))) {
        throw std::out_of_range("no operation numbered " + std::to_string(number(operation)));
    }
    return kOperations[number(operation) - 1];
}
constexpr const LevelInfo& about(Level level) {
    if (!levelNumbered(number(level))) {
        throw std::out_of_range("no level numbered " + std::to_string(number(level)));
    }
    return kLevels[number(level) - 1];
}

constexpr const char* signOf(Operation operation, SignStyle style) {
    if (style == SignStyle::Standard || operation == Operation::Addition ||
        operation == Operation::Subtraction) {
        return about(operation).sign;
    }
    if (operation == Operation::Division) {
        return ":";
    }
    return style == SignStyle::DotColon ? "\u00B7" : "\u00D7";
}

// The result of the operation, in the width of the operands; division drops the remainder.
template <typename Number>
constexpr Number resultOf(Operation operation, Number first, Number second) {
    switch (operation) {
    case Operation::Addition:
        return first + second;
    case Operation::Subtraction:
        return first - second;
    case Operation::Multiplication:
        return first * second;
    default:
        return first / second;
    }
}

} // namespace tabulon
