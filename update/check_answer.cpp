/*
 * Cuts the service's answer into lines and picks each field by a fixed line number, accepting a
 * line only when the expected tag pair encloses it whole. The line views point into the caller's
 * text; the returned fields are copies.
 */
#include "check_answer.h"

#include "text/text_case.h"

#include <vector>

namespace tabulon {

namespace {

std::vector<std::string_view> splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find_first_of("\r\n");
        lines.push_back(text.substr(0, end));
        if (end == std::string_view::npos) {
            break;
        }
        // CR LF is one break, but LF CR is two with an empty line between, which counts in the
        // numbering.
        const bool pair = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
        text.remove_prefix(end + (pair ? 2 : 1));
    }
    return lines;
}

} // namespace

std::string ExtractTag(std::string_view line, std::string_view name) {
    if (line.empty() || name.empty()) {
        return {};
    }
    const std::string lowered = lowerAsciiCase(name);
    const std::string open = "<" + lowered + ">";
    const std::string close = "</" + lowered + ">";
    if (line.size() < open.size() + close.size() || !line.starts_with(open) ||
        !line.ends_with(close)) {
        return {};
    }
    // For "url" the tags take 5 and 6 characters, so a 20-character line yields 9 characters from
    // offset 5.
    return std::string(line.substr(open.size(), line.size() - open.size() - close.size()));
}

CheckAnswer ReadCheckAnswer(std::string_view answer) {
    const std::vector<std::string_view> lines = splitLines(answer);
    const auto field = [&lines](std::size_t number, std::string_view name) {
        return number <= lines.size() ? ExtractTag(lines[number - 1], name) : std::string();
    };
    CheckAnswer fields;
    fields.beginsWithError = answer.starts_with("ERROR");
    fields.result = field(4, "result");
    fields.version = field(1, "version");
    fields.url = field(2, "url");
    fields.important = field(6, "important");
    return fields;
}

} // namespace tabulon
