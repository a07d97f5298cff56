/*
 * Decides which language the program speaks from the learner's choice and the environment.
 * chosenLanguage takes a choice that isSpokenLanguage knows and otherwise hands over to
 * systemLanguage, which reads the variables through the lookup it is given and tests its
 * candidates the same way. languageOf cuts locale names down to the bare code that is compared and
 * returned.
 */
#include "language.h"

#include <algorithm>

namespace tabulon {

namespace {

// An unset variable and one set to nothing both come out empty, so callers need one test. The view
// points into the lookup's string and is good only as long as that is.
std::string_view variable(const EnvironmentLookup& environment, const char* name) {
    const char* value = environment(name);
    return value == nullptr ? std::string_view() : std::string_view(value);
}

// "de_AT.UTF-8@euro" gives "de".
std::string_view languageOf(std::string_view locale) {
    return locale.substr(0, locale.find_first_of("_.@"));
}

} // namespace

bool isSpokenLanguage(std::string_view code) {
    return code == kEnglish ||
           std::any_of(std::begin(kTranslatedLanguages), std::end(kTranslatedLanguages),
                       [code](const LanguageInfo& row) { return code == row.code; });
}

SignStyle signStyleOf(std::string_view code) {
    for (const LanguageInfo& row : kTranslatedLanguages) {
        if (code == row.code) {
            return row.signs;
        }
    }
    return SignStyle::Standard;
}

std::string systemLanguage(const EnvironmentLookup& environment) {
    std::string_view locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = variable(environment, name);
        if (!locale.empty()) {
            break;
        }
    }
    if (locale.empty() || locale == "C" || locale == "POSIX" || locale.starts_with("C.")) {
        return std::string(kEnglish);
    }
    std::string_view list = variable(environment, "LANGUAGE");
    if (list.empty()) {
        const std::string_view language = languageOf(locale);
        return std::string(isSpokenLanguage(language) ? language : kEnglish);
    }
    // With "pt_BR:fr_CA:de", pt isn't spoken and fr wins. An empty entry matches no language and
    // is passed over; the entry without a colon after it is the last.
    while (!list.empty()) {
        const std::size_t colon = list.find(':');
        const std::string_view language = languageOf(list.substr(0, colon));
        if (isSpokenLanguage(language)) {
            return std::string(language);
        }
        list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
    }
    // gettext shows the untranslated texts when no entry of the list has them.
    return std::string(kEnglish);
}

std::string chosenLanguage(std::string_view choice, const EnvironmentLookup& environment) {
    // An empty choice is no spoken language, so it falls through to the system's.
    return isSpokenLanguage(choice) ? std::string(choice) : systemLanguage(environment);
}

} // namespace tabulon
