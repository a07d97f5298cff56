#pragma once

#include <string>

namespace tabulon {

// Whether the whole text is an e-mail address of the form the maker's service takes: ASCII
// letters, digits, "_", ".", "+" or "-" before the at sign; after it letters, digits or "-", a
// dot, then letters, digits, "-" or ".", ending in a letter or digit. Letter case is kept as it
// is; nothing is trimmed.
bool IsValidEmail(const std::string& text);

} // namespace tabulon
