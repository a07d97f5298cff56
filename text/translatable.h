#pragma once

// Marks a text of the logic for translation without the toolkit: it stays the English text here,
// lupdate collects it (it reads this as QT_TRANSLATE_NOOP), and a view shows it through
// ui/translation.h. Every marked text shares the one context below.
#define TABULON_TR(context, text) text

namespace tabulon {

inline constexpr const char* kLogicTextContext = "tabulon";

} // namespace tabulon
