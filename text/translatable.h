#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// Marks a text of the logic for translation without the toolkit: it stays the English text here,
// lupdate collects it (it reads this as QT_TRANSLATE_NOOP), and a view shows it through
// language/qt_translations.h. Every marked text shares the one context below.
#define TABULON_TR(context, text) text

namespace tabulon {

inline constexpr const char* kLogicTextContext = "tabulon";

// A marked pattern with its places filled: each "%1" to "%9" becomes that argument, in one pass,
// so that an argument's own "%2" stays as it is. A view hands the logic the translated pattern.
std::string fillIn(std::string_view pattern, std::initializer_list<std::string_view> arguments);

} // namespace tabulon
