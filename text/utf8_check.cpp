/*
 * Walks the text one character at a time: ASCII is skipped directly, and any other byte is looked
 * up as a lead that fixes how many continuation bytes follow and which range the first of them may
 * have. A failure anywhere in a character reports the offset of its lead.
 */
#include "utf8_check.h"

namespace tabulon {

namespace {

struct LeadByte {
    int continuations;
    // Range of the byte after the lead; narrower than 80..BF where overlong forms, surrogates
    // or code points above U+10FFFF would start.
    unsigned char secondLow;
    unsigned char secondHigh;
};

std::optional<LeadByte> leadByte(unsigned char b) {
    if (b >= 0xC2 && b <= 0xDF) {
        return LeadByte{1, 0x80, 0xBF};
    }
    if (b == 0xE0) {
        return LeadByte{2, 0xA0, 0xBF};
    }
    // Must come before the E1..EF test, which would also match ED and let surrogates (ED A0 and
    // up) through.
    if (b == 0xED) {
        return LeadByte{2, 0x80, 0x9F};
    }
    if (b >= 0xE1 && b <= 0xEF) {
        return LeadByte{2, 0x80, 0xBF};
    }
    if (b == 0xF0) {
        return LeadByte{3, 0x90, 0xBF};
    }
    if (b >= 0xF1 && b <= 0xF3) {
        return LeadByte{3, 0x80, 0xBF};
    }
    if (b == 0xF4) {
        return LeadByte{3, 0x80, 0x8F};
    }
    // 80..BF cannot lead, C0 and C1 start only overlong forms, and F5 upwards exceeds U+10FFFF.
    return std::nullopt;
}

} // namespace

std::optional<std::size_t> firstInvalidUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto b = static_cast<unsigned char>(text[i]);
        if (b < 0x80) {
            ++i;
            continue;
        }
        const auto lead = leadByte(b);
        // Tested before reading ahead: E2 82 at the end leaves 2 bytes where 3 are needed.
        if (!lead || text.size() - i <= static_cast<std::size_t>(lead->continuations)) {
            return i;
        }
        const auto second = static_cast<unsigned char>(text[i + 1]);
        if (second < lead->secondLow || second > lead->secondHigh) {
            return i;
        }
        for (int k = 2; k <= lead->continuations; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if (next < 0x80 || next > 0xBF) {
                return i;
            }
        }
        i += static_cast<std::size_t>(lead->continuations) + 1;
    }
    return std::nullopt;
}

} // namespace tabulon
