#include "service/command_options.h"

#include <charconv>
#include <getopt.h>
#include <iostream>

namespace tabulon::service {

namespace {

// getopt_long's codes for the known options: above every short option character, so that optopt
// tells a known option from an unknown short one.
constexpr int kFirstCode = 1000;

std::string quoted(std::string_view value) {
    return "'" + std::string(value) + "'";
}

int daysInMonth(int year, int month) {
    constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[month - 1];
}

} // namespace

GivenOptions readOptions(std::span<const std::string> args, std::span<const OptionSpec> known,
                         WordsEnd wordsEnd) {
    std::vector<option> table;
    for (std::size_t i = 0; i < known.size(); ++i) {
        table.push_back({known[i].name, known[i].takesValue ? required_argument : no_argument,
                         nullptr, kFirstCode + static_cast<int>(i)});
    }
    table.push_back({nullptr, 0, nullptr, 0});

    // getopt_long may reorder its argv, so it gets copies. "-" returns words in place and "+"
    // stops at the first, whatever POSIXLY_CORRECT says; ":" reports a missing value apart.
    std::vector<std::string> copies{"program"};
    copies.insert(copies.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& copy : copies) {
        argv.push_back(copy.data());
    }
    argv.push_back(nullptr);
    const char* const optionString = wordsEnd == WordsEnd::Mixed ? "-:" : "+:";

    const auto nameOf = [known](int code) {
        return "--" + std::string(known[static_cast<std::size_t>(code - kFirstCode)].name);
    };
    GivenOptions given;
    opterr = 0;
    optind = 0; // glibc: start afresh, as a second parse in one process must
    const int argc = static_cast<int>(copies.size());
    for (;;) {
        const int code = getopt_long(argc, argv.data(), optionString, table.data(), nullptr);
        if (code == -1) {
            break;
        }
        if (code == 1) {
            given.words.emplace_back(optarg);
        } else if (code >= kFirstCode) {
            given.options.emplace_back(known[static_cast<std::size_t>(code - kFirstCode)].name,
                                       optarg == nullptr ? "" : optarg);
        } else if (code == ':') {
            throw UsageError(nameOf(optopt) + " needs a value");
        } else if (optopt >= kFirstCode) {
            throw UsageError(nameOf(optopt) + " takes no value");
        } else if (optopt != 0) {
            throw UsageError("unknown option " +
                             quoted(std::string("-") + static_cast<char>(optopt)));
        } else {
            throw UsageError("unknown option " +
                             quoted(argv[static_cast<std::size_t>(optind - 1)]));
        }
    }
    for (int i = optind; i < argc; ++i) {
        given.words.emplace_back(argv[static_cast<std::size_t>(i)]);
    }
    return given;
}

std::int64_t wholeNumber(std::string_view option, std::string_view value, std::int64_t high) {
    const bool digitsOnly =
        !value.empty() && value.find_first_not_of("0123456789") == std::string_view::npos;
    if (!digitsOnly) {
        throw UsageError(std::string(option) + ": " + quoted(value) + " is not a whole number");
    }
    std::int64_t result = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), result);
    if (error != std::errc() || result > high) {
        throw UsageError(std::string(option) + ": " + quoted(value) + " is more than " +
                         std::to_string(high));
    }
    return result;
}

void checkDate(std::string_view option, std::string_view value) {
    const auto digits = [value](std::size_t from, std::size_t count) {
        int result = 0;
        for (std::size_t i = from; i < from + count; ++i) {
            if (value[i] < '0' || value[i] > '9') {
                return -1;
            }
            result = result * 10 + (value[i] - '0');
        }
        return result;
    };
    const bool shaped = value.size() == 10 && value[4] == '-' && value[7] == '-';
    const int year = shaped ? digits(0, 4) : -1;
    const int month = shaped ? digits(5, 2) : -1;
    const int day = shaped ? digits(8, 2) : -1;
    if (year < 0 || month < 0 || day < 0) {
        throw UsageError(std::string(option) + ": " + quoted(value) +
                         " is not a date (YYYY-MM-DD)");
    }
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month)) {
        throw UsageError(std::string(option) + ": " + quoted(value) + " is no day of the calendar");
    }
}

std::string versionLine(std::string_view program) {
    return std::string(program) + " (Tabulon) " TABULON_SERVICE_VERSION;
}

int reportUsageError(std::string_view program, const UsageError& error) {
    std::cerr << program << ": " << error.what() << "\nTry '" << program << " --help'.\n";
    return 2;
}

} // namespace tabulon::service
