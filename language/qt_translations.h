#pragma once

#include <QString>
#include <string>

class QCoreApplication;

namespace tabulon {

// Where the program's translations lie: the folder "translations" beside the executable.
QString translationsFolder(const std::string& programFolder);

// Installs the program's translation for `language` from `folder` and Qt's own, which the
// standard dialogs use, and makes the language's number and date forms the default. English
// installs nothing at all. Returns whether the program's translation was found.
bool installTranslations(QCoreApplication& application, const std::string& language,
                         const QString& folder);

// A text the logic marked with TABULON_TR, in the language installed.
QString logicText(const char* text);
QString logicText(const std::string& text);

} // namespace tabulon
