/*
 * Builds a one-line system description from the bytes of an os-release file and the kernel's own
 * strings. The name is found by walking the file line by line and stripping shell quoting from the
 * value. The formatter joins a name with three numbers parsed from the release and a word size
 * judged from the machine string.
 */
#include "os_description.h"

#include <array>
#include <cctype>

namespace tabulon {

namespace {

// Returns the line at `start` without its newline and moves `start` past it, or to the end of the
// text after the last line, which ends the caller's loop.
std::string_view lineAt(std::string_view text, std::size_t& start) {
    const std::size_t end = text.find('\n', start);
    const std::string_view line =
        text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    start = end == std::string_view::npos ? text.size() : end + 1;
    return line;
}

// A shell-style value: double or single quotes around it, backslash escapes inside double
// quotes.
std::string unquote(std::string_view value) {
    if (value.size() >= 2 && value.front() == '\'' && value.back() == '\'') {
        return std::string(value.substr(1, value.size() - 2));
    }
    if (value.size() < 2 || value.front() != '"' || value.back() != '"') {
        return std::string(value);
    }
    std::string text;
    value = value.substr(1, value.size() - 2);
    for (std::size_t i = 0; i < value.size(); ++i) {
        // The backslash is dropped and the next character taken as it is; a backslash at the very
        // end stays.
        if (value[i] == '\\' && i + 1 < value.size()) {
            ++i;
        }
        text += value[i];
    }
    return text;
}

// The first three dot-separated numbers of a kernel release ("6.1.0-18-amd64"), 0 where missing.
std::array<int, 3> versionNumbers(std::string_view release) {
    std::array<int, 3> numbers{};
    for (int& number : numbers) {
        std::size_t i = 0;
        // The bound keeps the number at or below 999999, so it cannot overflow an int.
        for (; i < release.size() && std::isdigit(static_cast<unsigned char>(release[i])) != 0 &&
               number < 100000;
             ++i) {
            number = number * 10 + (release[i] - '0');
        }
        // Only a dot leads on to the next number: "6.1-rc1" gives 6, 1, 0.
        if (i == 0 || i >= release.size() || release[i] != '.') {
            break;
        }
        release.remove_prefix(i + 1);
    }
    return numbers;
}

// "s390x" is a 64-bit machine whose name lacks the digits.
bool is64Bit(std::string_view machine) {
    return machine.find("64") != std::string_view::npos || machine == "s390x";
}

} // namespace

std::string prettyNameFromOsRelease(std::string_view osRelease) {
    constexpr std::string_view key = "PRETTY_NAME=";
    std::string name;
    for (std::size_t start = 0; start < osRelease.size();) {
        const std::string_view line = lineAt(osRelease, start);
        if (line.starts_with(key)) {
            // The search goes on, so the last assignment wins, as in a shell.
            name = unquote(line.substr(key.size()));
        }
    }
    return name;
}

std::string formatOsDescription(const std::string& name, std::string_view kernelRelease,
                                std::string_view machine) {
    const auto [major, minor, patch] = versionNumbers(kernelRelease);
    return (name.empty() ? std::string("Linux") : name) + " (Version " + std::to_string(major) +
           "." + std::to_string(minor) + ", Build " + std::to_string(patch) + ", " +
           (is64Bit(machine) ? "64-bit Edition" : "32-bit Edition") + ")";
}

} // namespace tabulon
