#pragma once

#include "arithmetic/operation.h"

#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace tabulon {

// A language the program speaks beyond English, by its ISO 639-1 code and its own name, with the
// signs its schools write.
struct LanguageInfo {
    const char* code;
    const char* ownName;
    SignStyle signs;
};

inline constexpr LanguageInfo kTranslatedLanguages[] = {
    {"de", "Deutsch", SignStyle::DotColon},        {"fr", "Fran\u00E7ais", SignStyle::CrossColon},
    {"es", "Espa\u00F1ol", SignStyle::CrossColon}, {"tr", "T\u00FCrk\u00E7e", SignStyle::Standard},
    {"nl", "Nederlands", SignStyle::CrossColon},   {"pl", "Polski", SignStyle::DotColon},
};

// English, which is the program's own text and loads no translation.
inline constexpr std::string_view kEnglish = "en";

// Reads one environment variable; null when it is unset.
using EnvironmentLookup = std::function<const char*(const char*)>;

// The language of the messages as gettext picks it: the locale is LC_ALL, else LC_MESSAGES, else
// LANG; under "C", "POSIX" or no locale at all it is English and LANGUAGE counts for nothing.
// Otherwise the first entry of LANGUAGE's list that the program speaks wins (English among them),
// and without LANGUAGE the locale's own language. Gives a code of kTranslatedLanguages, or
// kEnglish.
std::string systemLanguage(const EnvironmentLookup& environment);

// The learner's choice when it names a language the program speaks, otherwise the system's.
std::string chosenLanguage(std::string_view choice, const EnvironmentLookup& environment);

// The signs of the language's schools; English and an unknown code have the program's own.
SignStyle signStyleOf(std::string_view code);

// Whether `code` is English or one of kTranslatedLanguages.
bool isSpokenLanguage(std::string_view code);

} // namespace tabulon
