#pragma once

#include <string>
#include <string_view>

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

// The text between "<name>" and "</name>" when the line is exactly that, tags in lower case and
// nothing around them; otherwise empty. `name` may come in any case.
std::string ExtractTag(std::string_view line, std::string_view name);

} // namespace tabulon
