/*
 * Turns text into a 32-bit signed number by stripping blanks, sign and prefix in that order, then
 * handing the remaining digits to one accumulator along with the base and the largest value
 * allowed. Both bases share one digit lookup, whose -1 makes the accumulator give up.
 */
#include "integer_text.h"

#include <cstdint>

namespace tabulon {

int hexDigitValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

namespace {

// Digits only, all of them, up to the limit; nothing for an empty text.
std::optional<std::uint64_t> digitsValue(std::string_view digits, int base, std::uint64_t limit) {
    if (digits.empty()) {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    for (const char c : digits) {
        const int digit = hexDigitValue(c);
        if (digit < 0 || digit >= base) {
            return std::nullopt;
        }
        value = value * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(digit);
        // Checked after every digit, so the 64-bit value cannot wrap: it is at most 0xFFFFFFFF
        // before the next multiplication by 16.
        if (value > limit) {
            return std::nullopt;
        }
    }
    return value;
}

} // namespace

std::optional<std::int32_t> integerFromText(std::string_view text) {
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    std::size_t prefix = 0;
    if (text.starts_with('$') || text.starts_with('x') || text.starts_with('X')) {
        prefix = 1;
    } else if (text.starts_with("0x") || text.starts_with("0X")) {
        prefix = 2;
    }
    if (prefix > 0) {
        // Hexadecimal covers all 32 bits, so "$FFFFFFFF" is -1.
        const auto value = digitsValue(text.substr(prefix), 16, 0xFFFFFFFFu);
        if (!value) {
            return std::nullopt;
        }
        const auto bits = static_cast<std::uint32_t>(*value);
        // Negated as unsigned, modulo 2^32, so "-$1" becomes 0xFFFFFFFF, which is -1.
        return static_cast<std::int32_t>(negative ? 0u - bits : bits);
    }
    // The negative side reaches one further: "-2147483648" is accepted, "2147483648" is not.
    const std::uint64_t limit = negative ? 2147483648u : 2147483647u;
    const auto value = digitsValue(text, 10, limit);
    if (!value) {
        return std::nullopt;
    }
    // Widened to 64 bits because 2147483648 has no positive 32-bit form to negate.
    const auto magnitude = static_cast<std::int64_t>(*value);
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

} // namespace tabulon
