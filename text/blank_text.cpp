/*
 * Looks for one byte above the space, so an empty text is blank.
 */
#include "blank_text.h"

namespace tabulon {

bool isBlank(std::string_view text) {
    for (const char c : text) {
        if (static_cast<unsigned char>(c) > ' ') {
            return false;
        }
    }
    return true;
}

} // namespace tabulon
