/*
 * Turns the learner's answer lines into values, or into no value when a line breaks the format. A
 * line is cut at single spaces, then each field goes through one strict number reader, with the
 * range checks on top. Nothing here throws or keeps state; the caller decides what a misfit means
 * and still has the line to quote.
 */
#include "learning/sim/learner_protocol.h"

#include <vector>

namespace tabulon::learning {

namespace {

// More than a day for one answer is no response time of a learner.
constexpr std::int64_t kMaxResponseMs = 86'400'000;
// Every answer of the levels fits in far fewer digits; more would be no answer of this program.
constexpr std::size_t kMaxDigits = 9;

// Two spaces in a row, or one at either end, give an empty field: "3  1500" becomes "3", "" and
// "1500", which the callers' count of two refuses. The views point into the line, which must
// outlive them.
std::vector<std::string_view> fieldsOf(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t space = line.find(' ', start);
        fields.push_back(line.substr(start, space - start));
        if (space == std::string_view::npos) {
            return fields;
        }
        start = space + 1;
    }
}

// The length is checked before the digits, so the value is at most 999,999,999 and can't overflow.
// "0" passes, while "", "07", "+7" and "-7" don't.
std::optional<std::int64_t> wholeNumber(std::string_view text) {
    if (text.empty() || text.size() > kMaxDigits || (text.size() > 1 && text[0] == '0')) {
        return std::nullopt;
    }
    std::int64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
    }
    return value;
}

std::optional<std::int32_t> responseMs(std::string_view text) {
    const auto ms = wholeNumber(text);
    if (!ms || *ms > kMaxResponseMs) {
        return std::nullopt;
    }
    // The limit of 86,400,000 fits in 32 bits, so the cast loses nothing.
    return static_cast<std::int32_t>(*ms);
}

} // namespace

bool isOk(std::string_view line) {
    return line == "ok";
}

std::optional<Click> parseClick(std::string_view line) {
    const auto fields = fieldsOf(line);
    if (fields.size() != 2) {
        return std::nullopt;
    }
    const auto button = wholeNumber(fields[0]);
    const auto ms = responseMs(fields[1]);
    // The range is part of the parsing because the caller uses button - 1 as an index without a
    // further check.
    if (!button || *button < 1 || *button > 4 || !ms) {
        return std::nullopt;
    }
    return Click{static_cast<std::int32_t>(*button), *ms};
}

std::optional<TypedAnswer> parseTypedAnswer(std::string_view line) {
    const auto fields = fieldsOf(line);
    if (fields.size() != 2) {
        return std::nullopt;
    }
    const auto ms = responseMs(fields[1]);
    if (!ms) {
        return std::nullopt;
    }
    // "?" is tested before the number, which would refuse it. "? 4000" is a valid answer without a
    // value, unlike a line that gives no TypedAnswer at all.
    if (fields[0] == "?") {
        return TypedAnswer{std::nullopt, *ms};
    }
    const auto value = wholeNumber(fields[0]);
    if (!value) {
        return std::nullopt;
    }
    return TypedAnswer{*value, *ms};
}

} // namespace tabulon::learning
