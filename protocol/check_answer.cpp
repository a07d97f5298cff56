/*
 * Writes and reads the answer to an update check, in which a field counts only on its own line and
 * inside its own tag. Both directions go by one table of tags, so its order is the order of the
 * lines. The reader does not judge values: a missing or misshapen line becomes an empty field, and
 * the caller decides what that means.
 */
#include "check_answer.h"

#include "text/text_case.h"

#include <array>
#include <vector>

namespace tabulon {

namespace {

constexpr std::string_view kErrorMark = "ERROR";

// The answer's lines in order, by their tags; the reader finds each field on its line.
enum class AnswerLine : std::size_t { Version, Url, Date, Result, Size, Important };
// Indexed by AnswerLine, so the two orders must match; a tag put in the middle moves the later
// fields to other lines.
constexpr std::array<std::string_view, 6> kTags = {"version", "url",  "date",
                                                   "result",  "size", "important"};

std::string_view tagOf(AnswerLine line) {
    return kTags[static_cast<std::size_t>(line)];
}

} // namespace

// The views point into the given text, which must outlive them. Empty text gives no lines, and a
// line end at the very end adds no empty line, but "a\n\nb" gives three.
std::vector<std::string_view> splitAnswerLines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find_first_of("\r\n");
        lines.push_back(text.substr(0, end));
        if (end == std::string_view::npos) {
            break;
        }
        // Only CR followed by LF is taken as one end; LF followed by CR counts as two.
        const bool pair = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
        text.remove_prefix(end + (pair ? 2 : 1));
    }
    return lines;
}

std::string ExtractTag(std::string_view line, std::string_view name) {
    if (line.empty() || name.empty()) {
        return {};
    }
    const std::string lowered = lowerAsciiCase(name);
    const std::string open = "<" + lowered + ">";
    const std::string close = "</" + lowered + ">";
    // The length is tested first, so the two tags can't share characters and the subtraction below
    // can't drop under zero.
    if (line.size() < open.size() + close.size() || !line.starts_with(open) ||
        !line.ends_with(close)) {
        return {};
    }
    return std::string(line.substr(open.size(), line.size() - open.size() - close.size()));
}

CheckAnswer ReadCheckAnswer(std::string_view answer) {
    const std::vector<std::string_view> lines = splitAnswerLines(answer);
    const auto field = [&lines](AnswerLine line) {
        const auto index = static_cast<std::size_t>(line);
        // A short answer has no such line, so the index is tested before use.
        return index < lines.size() ? ExtractTag(lines[index], tagOf(line)) : std::string();
    };
    CheckAnswer fields;
    fields.beginsWithError = answer.starts_with(kErrorMark);
    fields.result = field(AnswerLine::Result);
    fields.version = field(AnswerLine::Version);
    fields.url = field(AnswerLine::Url);
    fields.important = field(AnswerLine::Important);
    return fields;
}

std::string writeCheckAnswer(const AnnouncedRelease& release) {
    // In the order of AnswerLine. The program reads no date and no size: those lines keep the
    // other fields on theirs.
    const std::array<std::string_view, kTags.size()> values = {
        release.version, release.url, release.date, "1", "", release.important};
    std::string answer;
    for (std::size_t i = 0; i < kTags.size(); ++i) {
        // Values go in as they are, so a line break inside one would push the later fields off
        // their lines.
        answer.append("<").append(kTags[i]).append(">").append(values[i]);
        answer.append("</").append(kTags[i]).append(">\r\n");
    }
    return answer;
}

std::string errorAnswer(std::string_view reason) {
    return std::string(kErrorMark).append(": ").append(reason).append("\r\n");
}

} // namespace tabulon
