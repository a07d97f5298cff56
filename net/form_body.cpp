/*
 * Builds a form post body in one pass: encodeFormBody splits a line at its first equals sign and
 * passes both halves to appendEncoded, which appends straight to the result.
 */
#include "form_body.h"

#include <string_view>

namespace tabulon {

namespace {

bool keptAsIs(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

void appendEncoded(std::string& body, std::string_view text) {
    constexpr char kHex[] = "0123456789ABCDEF";
    for (const char ch : text) {
        // Unsigned, so that bytes above 127 still shift to 0 to 15 and index kHex: 0xE9 gives %E9.
        const auto c = static_cast<unsigned char>(ch);
        if (keptAsIs(c)) {
            body += ch;
        } else if (c == ' ') {
            body += '+';
        } else {
            body += '%';
            body += kHex[c >> 4];
            body += kHex[c & 0x0F];
        }
    }
}

} // namespace

std::string encodeFormBody(const std::vector<std::string>& lines) {
    std::string body;
    for (const std::string& line : lines) {
        if (!body.empty()) {
            body += '&';
        }
        // With no sign this is npos, and substr(0, npos) takes the whole line. The line a=b=c
        // becomes a=b%3Dc.
        const std::size_t sign = line.find('=');
        const std::string_view text(line);
        appendEncoded(body, text.substr(0, sign));
        body += '=';
        if (sign != std::string::npos) {
            appendEncoded(body, text.substr(sign + 1));
        }
    }
    return body;
}

} // namespace tabulon
