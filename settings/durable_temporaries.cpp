/*
 * Builds the names of temporary files and reads the writer's process id back out of them. The two
 * directions must stay exact inverses: a looser reading would take a stranger's file for one of
 * ours.
 */
#include "durable_temporaries.h"

#include <charconv>
#include <cstring>

namespace tabulon {

namespace {

// A decimal number as std::to_string() writes it: digits only, no sign, no leading zero.
std::optional<unsigned long long> plainNumber(std::string_view text) {
    if (text.empty() || (text.size() > 1 && text.front() == '0')) {
        return std::nullopt;
    }
    unsigned long long value = 0;
    // Parsing stops quietly at the first character that is no digit, so "12x" is caught only by
    // comparing the end; a number too large for the type sets the error.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

} // namespace

std::string temporaryName(const std::string& path, unsigned long long process,
                          unsigned long long counter) {
    return path + kTemporaryInfix + std::to_string(process) + "-" + std::to_string(counter);
}

std::optional<unsigned long long> temporaryWriter(std::string_view rest,
                                                  unsigned long long largest) {
    // With the rest "4711-3" the writer is 4711, while "4711", "4711-03" and "4711-3-1" give
    // nothing.
    const auto dash = rest.find('-');
    if (dash == std::string_view::npos || !plainNumber(rest.substr(dash + 1))) {
        return std::nullopt;
    }
    const auto process = plainNumber(rest.substr(0, dash));
    if (!process || *process == 0 || *process > largest) {
        return std::nullopt;
    }
    return process;
}

MarkedError<> temporaryCreateError(const std::string& path, int error) {
    return MarkedError(MarkedText::pattern(TABULON_TR("tabulon", "Cannot create file \"%1\". %2"),
                                           {path, std::strerror(error)}));
}

} // namespace tabulon
