/*
 * Installs the translators for one language and looks texts up through them. An
 * InstalledTranslations object owns the translators, sets the default locale and raises a flag
 * that hasTranslations and shownLocale read; its destructor takes these back. The application
 * object must exist first. Flag and locale are shared by the whole program, so of two such objects
 * alive together, the first to go would reset them for both.
 */
#include "qt_translations.h"

#include "language.h"
#include "text/translatable.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace tabulon {

namespace {

bool translationsInstalled = false;

// Qt keeps just a pointer to an installed translator, so the caller has to hold the result for as
// long as it is in use. Null when loading or installing fails.
std::unique_ptr<QTranslator> loaded(const QString& name, const QString& folder) {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(name, folder) || !QCoreApplication::installTranslator(translator.get())) {
        return nullptr;
    }
    return translator;
}

} // namespace

QString translationsFolder(const std::string& programFolder) {
    return QString::fromStdString(programFolder) + QStringLiteral("/translations");
}

InstalledTranslations::InstalledTranslations(const std::string& language, const QString& folder) {
    if (language == kEnglish) {
        return;
    }
    const QString code = QString::fromStdString(language);
    // Qt's own first, so that the program's texts win where both have one.
    m_qt = loaded(QStringLiteral("qtbase_") + code,
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    m_own = loaded(QStringLiteral("tabulon_") + code, folder);
    // Flag and locale follow the program's own translation, not Qt's, so numbers and dates change
    // together with the program's texts.
    if (m_own) {
        QLocale::setDefault(QLocale(code));
        translationsInstalled = true;
    }
}

InstalledTranslations::~InstalledTranslations() {
    if (m_own) {
        QCoreApplication::removeTranslator(m_own.get());
        // This member was default-constructed before the constructor's body ran, so it holds the
        // default locale from before the change.
        QLocale::setDefault(m_formerDefault);
        translationsInstalled = false;
    }
    if (m_qt) {
        QCoreApplication::removeTranslator(m_qt.get());
    }
}

bool hasTranslations() {
    return translationsInstalled;
}

QLocale shownLocale() {
    return translationsInstalled ? QLocale() : QLocale::c();
}

QString logicText(const char* text) {
    return QCoreApplication::translate(kLogicTextContext, text);
}

QString logicText(const std::string& text) {
    return logicText(text.c_str());
}

std::string translatedText(const char* text, std::int32_t count) {
    // `count` picks the plural form and replaces %n in the text; without a translation the source
    // text comes back with %n replaced all the same.
    return QCoreApplication::translate(kLogicTextContext, text, nullptr, count).toStdString();
}

} // namespace tabulon
