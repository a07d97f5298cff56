/*
 * Turns a URL-encoded body into name and value pairs by cutting it at "&" and "=" first and
 * decoding the pieces afterwards, so an escaped "%26" or "%3D" stays part of its text.
 */
#include "form_fields.h"

#include "text/integer_text.h"

namespace tabulon::service {

namespace {

std::string formDecode(std::string_view text) {
    std::string decoded;
    decoded.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            decoded += ' ';
        } else if (text[i] == '%') {
            // Both digits must lie inside the text: "%41" gives 4 * 16 + 1 = 65, "A", while a "%4"
            // at the end gives -1 and is refused.
            const int high = i + 2 < text.size() ? hexDigitValue(text[i + 1]) : -1;
            const int low = high >= 0 ? hexDigitValue(text[i + 2]) : -1;
            if (low < 0) {
                throw BadRequest("malformed percent escape in the form");
            }
            decoded += static_cast<char>(high * 16 + low);
            i += 2;
        } else {
            decoded += text[i];
        }
    }
    return decoded;
}

} // namespace

std::vector<FormField> parseForm(std::string_view body, std::size_t maxFields) {
    std::vector<FormField> fields;
    while (!body.empty()) {
        const std::size_t end = body.find('&');
        const std::string_view pair = body.substr(0, end);
        body.remove_prefix(end == std::string_view::npos ? body.size() : end + 1);
        if (pair.empty()) {
            continue;
        }
        // Tested after the skip above, so empty pairs don't use up the limit.
        if (fields.size() == maxFields) {
            throw BadRequest("too many fields in the form");
        }
        // Only the first "=" splits: "a=b=c" gives "a" and "b=c".
        const std::size_t equals = pair.find('=');
        fields.push_back(FormField{formDecode(pair.substr(0, equals)),
                                   equals == std::string_view::npos
                                       ? std::string()
                                       : formDecode(pair.substr(equals + 1))});
    }
    return fields;
}

} // namespace tabulon::service
