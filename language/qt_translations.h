#pragma once

#include <QLocale>
#include <QString>
#include <memory>
#include <string>

class QTranslator;

namespace tabulon {

// Where the program's translations lie: the folder "translations" beside the executable.
QString translationsFolder(const std::string& programFolder);

// The program's translation for a language from a folder, and Qt's own, which the standard
// dialogs use, installed for as long as this lives, with the language's number and date forms.
// English installs nothing at all.
class InstalledTranslations {
public:
    InstalledTranslations(const std::string& language, const QString& folder);
    ~InstalledTranslations();
    InstalledTranslations(const InstalledTranslations&) = delete;
    InstalledTranslations& operator=(const InstalledTranslations&) = delete;

    // Whether the program's translation was found.
    bool found() const { return m_own != nullptr; }

private:
    std::unique_ptr<QTranslator> m_qt;
    std::unique_ptr<QTranslator> m_own;
    QLocale m_formerDefault;
};

// Whether a translation of the program is installed: English has none.
bool hasTranslations();
// The forms of numbers and dates: the language's under a translation, the program's own (those
// of the C locale) under English.
QLocale shownLocale();

// A text the logic marked with TABULON_TR, in the language installed.
QString logicText(const char* text);
QString logicText(const std::string& text);
// The same for the logic's ShownText (text/translatable.h), with the plural form of `count`.
std::string translatedText(const char* text, std::int32_t count);

} // namespace tabulon
