#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tabulon {

// The fields of the service's answer that the check reads; a missing line gives an empty field.
struct CheckAnswer {
    bool beginsWithError = false; // the text begins with "ERROR", in capitals
    std::string result;           // line 4: "0" or "1" in a valid answer
    std::string version;          // line 1
    std::string url;              // line 2
    std::string important;        // line 6: a message for the user, empty for none
};

// Lines are separated by a carriage return, a line feed or both.
CheckAnswer ReadCheckAnswer(std::string_view answer);

// The answer's lines as ReadCheckAnswer sees them, without their ends.
std::vector<std::string_view> splitAnswerLines(std::string_view answer);

// The text between "<name>" and "</name>" when the line is exactly that, tags in lower case and
// nothing around them; otherwise empty. `name` may come in any case.
std::string ExtractTag(std::string_view line, std::string_view name);

// What the service announces. Each field must be one line; the date is not read by the program.
struct AnnouncedRelease {
    std::string_view version;
    std::string_view url;
    std::string_view date;
    std::string_view important;
};

// The six lines of a valid answer, each ended by CR LF, the result "1".
std::string writeCheckAnswer(const AnnouncedRelease& release);

// An answer the program ignores: "ERROR: ", the reason and CR LF.
std::string errorAnswer(std::string_view reason);

} // namespace tabulon
