#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// Marks a text of the logic for translation without the toolkit: it stays the English text here,
// lupdate collects it (it reads this as QT_TRANSLATE_NOOP), and a view shows it through
// language/qt_translations.h. Every marked text shares the one context below.
#define TABULON_TR(context, text) text
// The same for a text with plural forms, "%n" standing for the count (QT_TRANSLATE_N_NOOP).
#define TABULON_TR_N(context, text) text

namespace tabulon {

inline constexpr const char* kLogicTextContext = "tabulon";

// A marked pattern with its places filled: each "%1" to "%9" becomes that argument, in one pass,
// so that an argument's own "%2" stays as it is. A view hands the logic the translated pattern.
std::string fillIn(std::string_view pattern, std::initializer_list<std::string_view> arguments);
std::string fillIn(std::string_view pattern, const std::vector<std::string>& arguments);

// A marked text as English shows it: "%n" becomes the count.
std::string untranslated(const char* text, std::int32_t count);

// How the logic gets a marked text in the learner's language; `count` picks a plural form.
using ShownText = std::function<std::string(const char* text, std::int32_t count)>;

} // namespace tabulon
