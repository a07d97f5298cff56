#include "answer_signature.h"

#include "check_answer.h"

#include <array>
#include <charconv>

namespace tabulon {

namespace {

constexpr std::string_view kSignatureTag = "signature";
constexpr std::string_view kSignedLabel = "tabulon check answer 1\n";
constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

void appendNetstring(std::string& text, std::string_view field) {
    text.append(std::to_string(field.size())).append(":").append(field).append(",");
}

std::optional<std::int64_t> expiryFrom(std::string_view text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || text.front() == '-' || error != std::errc() ||
        end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

} // namespace

std::string answerSignedBytes(const std::vector<std::string_view>& lines,
                              std::string_view requestingVersion, std::int64_t expiry) {
    std::string bytes(kSignedLabel);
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
    while (!lines.empty() && lines.back().empty()) {
        lines.pop_back();
    }
    if (lines.size() != kAnswerLinesSigned + 1) {
        return std::nullopt;
    }
    const std::string field = ExtractTag(lines.back(), kSignatureTag);
    const std::size_t space = field.find(' ');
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

std::string toBase64(std::string_view bytes) {
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        std::uint32_t group = 0;
        const std::size_t count = std::min<std::size_t>(3, bytes.size() - i);
        for (std::size_t j = 0; j < 3; ++j) {
            group = (group << 8) | (j < count ? static_cast<unsigned char>(bytes[i + j]) : 0u);
        }
        for (std::size_t j = 0; j < 4; ++j) {
            text += j <= count ? kAlphabet[(group >> (18 - 6 * j)) & 0x3F] : '=';
        }
    }
    return text;
}

std::optional<std::string> fromBase64(std::string_view text) {
    if (text.size() % 4 != 0) {
        return std::nullopt;
    }
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        const std::size_t padding = !last ? 0 : text[i + 3] != '=' ? 0 : text[i + 2] != '=' ? 1 : 2;
        std::uint32_t group = 0;
        for (std::size_t j = 0; j < 4; ++j) {
            const std::size_t value = j < 4 - padding ? kAlphabet.find(text[i + j]) : 0;
            if (value == std::string_view::npos) {
                return std::nullopt;
            }
            group = (group << 6) | static_cast<std::uint32_t>(value);
        }
        const std::array<char, 3> group3 = {static_cast<char>(group >> 16),
                                            static_cast<char>(group >> 8), static_cast<char>(group)};
        // The bits padding leaves over must be zero: one text per byte string.
        if ((padding == 1 && group3[2] != 0) || (padding == 2 && (group3[1] != 0 || group3[2] != 0))) {
            return std::nullopt;
        }
        bytes.append(group3.data(), 3 - padding);
    }
    return bytes;
}

} // namespace tabulon
