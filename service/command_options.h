#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tabulon::service {

// The service's programs read their command lines through these: long options only, each error
// naming the option and the value, and exit status 2 for any of them.

// A command line the program can't act on. The message names the option and the value.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct OptionSpec {
    const char* name; // without the leading "--"
    bool takesValue;
};

struct GivenOptions {
    // In the order given; a flag's value is empty. A name given twice appears twice.
    std::vector<std::pair<std::string, std::string>> options;
    // The words that are no option, in order.
    std::vector<std::string> words;
};

enum class WordsEnd {
    // Options and words may mix (a command's own arguments).
    Mixed,
    // The first word ends the options: it and all after it are words (a program's options before
    // its command, whose own options follow).
    FirstWord,
};

// getopt_long over `args` (without the program's name). "--name value" and "--name=value" both
// work, as do unambiguous abbreviations. Throws UsageError for an unknown option, a missing value
// or a value given to a flag.
GivenOptions readOptions(std::span<const std::string> args, std::span<const OptionSpec> known,
                         WordsEnd wordsEnd);

// A whole number from 0 to `high`, in decimal digits only. Throws UsageError.
std::int64_t wholeNumber(std::string_view option, std::string_view value, std::int64_t high);

// Refuses (UsageError) anything but a day of the Gregorian calendar written YYYY-MM-DD, from
// 0001-01-01 to 9999-12-31.
void checkDate(std::string_view option, std::string_view value);

// "PROGRAM (Tabulon) VERSION", the project's version as the build knows it.
std::string versionLine(std::string_view program);

// Writes the error and where to find help, and gives the exit status for a usage error.
int reportUsageError(std::string_view program, const UsageError& error);

} // namespace tabulon::service
