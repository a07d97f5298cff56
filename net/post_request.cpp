/*
 * Carries a request as a chain of byte strings, length first: a time-out of 30000 is written as
 * "5:30000,". encodePostRequest writes address, time-out, certificate file and then the lines;
 * decodePostRequest takes them off in the same order, so both must change together.
 */
#include "post_request.h"

#include <charconv>

namespace tabulon {

namespace {

void appendField(std::string& text, std::string_view field) {
    text += std::to_string(field.size());
    text += ':';
    text += field;
    text += ',';
}

// Takes the next field off the front of `text`.
std::optional<std::string_view> takeField(std::string_view& text) {
    std::size_t length = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), length);
    const auto digits = static_cast<std::size_t>(end - text.data());
    if (error != std::errc() || digits == 0 || digits >= text.size() || text[digits] != ':') {
        return std::nullopt;
    }
    // The field and its closing comma must fit in what follows the colon.
    const std::size_t rest = text.size() - digits - 1;
    // Comparing with rest before adding keeps a huge length from wrapping the index. For "3:a=1,"
    // digits is 1 and rest is 4, so length 3 passes and the comma is found at index 5.
    if (length >= rest || text[digits + 1 + length] != ',') {
        return std::nullopt;
    }
    const std::string_view field = text.substr(digits + 1, length);
    text.remove_prefix(digits + length + 2);
    return field;
}

std::optional<std::int32_t> timeoutFrom(std::string_view text) {
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole field must be the number: 12x, an empty field and -1 are refused, while 0 is
    // accepted.
    if (error != std::errc() || end != text.data() + text.size() || value < 0) {
        return std::nullopt;
    }
    return value;
}

} // namespace

std::string encodePostRequest(const PostRequest& request) {
    std::string text;
    appendField(text, request.address);
    appendField(text, std::to_string(request.timeoutMs));
    appendField(text, request.caFile);
    for (const std::string& line : request.lines) {
        appendField(text, line);
    }
    return text;
}

std::optional<PostRequest> decodePostRequest(std::string_view text) {
    const auto address = takeField(text);
    const auto timeout = address ? takeField(text) : std::nullopt;
    const auto caFile = timeout ? takeField(text) : std::nullopt;
    const auto timeoutMs = timeout ? timeoutFrom(*timeout) : std::nullopt;
    // A missing field leaves the later ones empty, so these two checks cover all three fields.
    if (!caFile || !timeoutMs) {
        return std::nullopt;
    }
    PostRequest request{std::string(*address), *timeoutMs, std::string(*caFile), {}};
    // No count is stored: the lines run to the end of the text, and there may be none.
    while (!text.empty()) {
        const auto line = takeField(text);
        if (!line) {
            return std::nullopt;
        }
        request.lines.emplace_back(*line);
    }
    return request;
}

} // namespace tabulon
