/*
 * Trims a typed name and throws at the first rule it breaks. The order matters: the control check
 * and the character count read raw bytes and rely on the text having passed the UTF-8 check before
 * them.
 */
#include "learner_name.h"

#include "text/utf8_check.h"

namespace tabulon::learners {

namespace {

bool isBlankByte(char c) {
    return static_cast<unsigned char>(c) <= ' ';
}

// Counts the bytes that begin a character and skips UTF-8 continuation bytes (10xxxxxx): "Zoé" is
// four bytes, the last one skipped, so three characters.
std::size_t characterCount(std::string_view text) {
    std::size_t count = 0;
    for (const char c : text) {
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    }
    return count;
}

bool holdsControl(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // U+0080 to U+009F are control characters as well, coded as C2 80 to C2 9F: C2 85 is
        // refused, C2 A0 passes.
        const bool c1 =
            byte == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) <= 0x9F;
        if (byte < 0x20 || byte == 0x7F || c1) {
            return true;
        }
    }
    return false;
}

} // namespace

std::string checkedName(std::string_view typed) {
    while (!typed.empty() && isBlankByte(typed.front())) {
        typed.remove_prefix(1);
    }
    while (!typed.empty() && isBlankByte(typed.back())) {
        typed.remove_suffix(1);
    }
    if (typed.empty()) {
        throw NameRefused(TABULON_TR("tabulon", "A learner needs a name"));
    }
    if (firstInvalidUtf8(typed)) {
        throw NameRefused(TABULON_TR("tabulon", "The name is not valid text"));
    }
    if (holdsControl(typed)) {
        throw NameRefused(
            TABULON_TR("tabulon", "The name may not hold line breaks or control characters"));
    }
    if (characterCount(typed) > kMaxNameLength) {
        throw NameRefused(TABULON_TR("tabulon", "The name is longer than %1 characters"),
                          std::to_string(kMaxNameLength));
    }
    return std::string(typed);
}

} // namespace tabulon::learners
