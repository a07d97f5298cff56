/*
 * Builds the quoted field in one pass, the apostrophe inside the quotes: =A1 gives "'=A1".
 */
#include "csv_field.h"

namespace tabulon {

std::string csvField(std::string_view text) {
    std::string field = "\"";
    // front() needs a text that isn't empty.
    if (!text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string::npos) {
        field += '\'';
    }
    for (const char c : text) {
        field += c;
        if (c == '"') {
            field += '"';
        }
    }
    return field + "\"";
}

} // namespace tabulon
