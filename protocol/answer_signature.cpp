/*
 * Builds the bytes that an answer's signature covers, writes the signature line and takes a
 * received answer apart for checking. readSignedAnswer rebuilds the bytes with answerSignedBytes
 * from the answer's lines and the caller's own version, so a signature made for another version
 * covers different bytes. Changing the label, the order or the fields makes existing signatures
 * stop matching.
 */
#include "answer_signature.h"

#include "base64.h"
#include "check_answer.h"

#include <charconv>

namespace tabulon {

namespace {

constexpr std::string_view kSignatureTag = "signature";
constexpr std::string_view kSignedLabel = "tabulon check answer 1\n";

// The length fixes where a field ends: "ab" and "c" give "2:ab,1:c,", while "a" and "bc" give
// "1:a,2:bc,".
void appendNetstring(std::string& text, std::string_view field) {
    text.append(std::to_string(field.size())).append(":").append(field).append(",");
}

// Decimal digits only, no leading zero: one text for each expiry.
std::optional<std::int64_t> expiryFrom(std::string_view text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars takes a minus sign and stops quietly at the first other character, so both ends
    // are tested here. "0" passes; "-5", "007", "12x" and a number beyond 64 bits don't.
    if (text.empty() || text.front() < '0' || text.front() > '9' ||
        (text.front() == '0' && text.size() > 1) || error != std::errc() ||
        end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

} // namespace

std::string answerSignedBytes(const std::vector<std::string_view>& lines,
                              std::string_view requestingVersion, std::int64_t expiry) {
    std::string bytes(kSignedLabel);
    // at() throws std::out_of_range when there are fewer than six lines.
    for (std::size_t i = 0; i < kAnswerLinesSigned; ++i) {
        appendNetstring(bytes, lines.at(i));
    }
    appendNetstring(bytes, requestingVersion);
    appendNetstring(bytes, std::to_string(expiry));
    return bytes;
}

std::string signatureLine(std::int64_t expiry, std::string_view signature) {
    return std::string("<")
        .append(kSignatureTag)
        .append(">")
        .append(std::to_string(expiry))
        .append(" ")
        .append(toBase64(signature))
        .append("</")
        .append(kSignatureTag)
        .append(">\r\n");
}

std::optional<SignedAnswer> readSignedAnswer(std::string_view answer,
                                             std::string_view requestingVersion) {
    std::vector<std::string_view> lines = splitAnswerLines(answer);
    // Only blank lines at the end are dropped; one in between still counts and makes the number of
    // lines wrong.
    while (!lines.empty() && lines.back().empty()) {
        lines.pop_back();
    }
    if (lines.size() != kAnswerLinesSigned + 1) {
        return std::nullopt;
    }
    const std::string field = ExtractTag(lines.back(), kSignatureTag);
    const std::size_t space = field.find(' ');
    // A last line without the right tags gives an empty field and ends here too.
    if (space == std::string::npos) {
        return std::nullopt;
    }
    const std::optional<std::int64_t> expiry = expiryFrom(std::string_view(field).substr(0, space));
    std::optional<std::string> signature = fromBase64(std::string_view(field).substr(space + 1));
    if (!expiry || !signature || signature->size() != kSignatureBytes) {
        return std::nullopt;
    }
    return SignedAnswer{answerSignedBytes(lines, requestingVersion, *expiry), std::move(*signature),
                        *expiry};
}

} // namespace tabulon
