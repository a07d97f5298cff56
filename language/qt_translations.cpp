#include "qt_translations.h"

#include "language.h"
#include "text/translatable.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace tabulon {

QString translationsFolder(const std::string& programFolder) {
    return QString::fromStdString(programFolder) + QStringLiteral("/translations");
}

bool installTranslations(QCoreApplication& application, const std::string& language,
                         const QString& folder) {
    if (language == kEnglish) {
        return false;
    }
    const QString code = QString::fromStdString(language);
    QLocale::setDefault(QLocale(code));
    // Qt's own first, so that the program's texts win where both have one.
    auto* qt = new QTranslator(&application);
    if (qt->load(QStringLiteral("qtbase_") + code,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt);
    } else {
        delete qt;
    }
    auto* own = new QTranslator(&application);
    if (!own->load(QStringLiteral("tabulon_") + code, folder)) {
        delete own;
        return false;
    }
    QCoreApplication::installTranslator(own);
    return true;
}

QString logicText(const char* text) {
    return QCoreApplication::translate(kLogicTextContext, text);
}

QString logicText(const std::string& text) {
    return logicText(text.c_str());
}

} // namespace tabulon
