/*
 * Puts arguments into the numbered places of a pattern, and a count into an English text.
 */
#include "translatable.h"

namespace tabulon {

namespace {

// Serves both overloads by using only size() and begin(), as an initializer_list has no
// operator[].
template <class Arguments>
std::string filledIn(std::string_view pattern, const Arguments& arguments) {
    std::string filled;
    filled.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' &&
            pattern[i + 1] <= '9') {
            // A place without an argument stays as written: with one argument, "%1 of %2" keeps
            // its "%2".
            if (const auto n = static_cast<std::size_t>(pattern[i + 1] - '1');
                n < arguments.size()) {
                filled += *(arguments.begin() + n);
                // Skips the digit. Only one is read, so "%12" is the first argument followed by
                // "2".
                ++i;
                continue;
            }
        }
        filled += pattern[i];
    }
    return filled;
}

} // namespace

std::string fillIn(std::string_view pattern, std::initializer_list<std::string_view> arguments) {
    return filledIn(pattern, arguments);
}

std::string fillIn(std::string_view pattern, const std::vector<std::string>& arguments) {
    return filledIn(pattern, arguments);
}

std::string untranslated(const char* text, std::int32_t count) {
    std::string shown(text);
    if (const std::size_t at = shown.find("%n"); at != std::string::npos) {
        shown.replace(at, 2, std::to_string(count));
    }
    return shown;
}

} // namespace tabulon
