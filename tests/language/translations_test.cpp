/*
 * Checks the translations in three ways: as built files installed in the running application, as
 * .ts sources read as XML, and as characters the fonts must be able to draw. An
 * InstalledTranslations object works through its lifetime, installing in its constructor and
 * taking everything back at its end, so the tests wrap it in blocks and look again afterwards. The
 * XML helpers feed the other tests: one gathers every character for the font test, the other
 * counts line breaks message by message.
 */
#include "language/language.h"
#include "language/qt_translations.h"
#include "text/translatable.h"
#include "ui/qt_design.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QRawFont>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <set>

namespace tabulon {
namespace {

const QString kBuiltTranslations = QStringLiteral(TABULON_TRANSLATIONS_DIR);

// What a test of the program's texts sees: nothing translates them, as under English.
bool untranslated() {
    // translate gives the source text back when no translator knows it. One text of the logic and
    // one of a window are asked for, so a translator left over for either shows up.
    return QCoreApplication::translate(kLogicTextContext, "Correct") == QLatin1String("Correct") &&
           QCoreApplication::translate("tabulon::TAppForm", "Exit") == QLatin1String("Exit");
}

TEST(InstalledTranslations, EnglishInstallsNothing) {
    const InstalledTranslations english("en", kBuiltTranslations);
    EXPECT_FALSE(english.found());
    EXPECT_FALSE(hasTranslations());
    EXPECT_TRUE(untranslated());
    // No group separator is expected: an English locale would write 1,234.5.
    EXPECT_EQ(shownLocale().toString(1234.5, 'f', 1), QStringLiteral("1234.5"));
}

TEST(InstalledTranslations, EachLanguageSpeaksForAsLongAsItIsInstalled) {
    const std::pair<const char*, const char*> words[] = {
        {"de", "Richtig"},    {"fr", "Juste"}, {"es", "Correcto"},
        {"tr", "Do\u011Fru"}, {"nl", "Goed"},  {"pl", "Dobrze"},
    };
    for (const auto& [code, correct] : words) {
        {
            // The inner block ends the installation before the checks below it, and before the
            // next language is installed.
            const InstalledTranslations translations(code, kBuiltTranslations);
            ASSERT_TRUE(translations.found()) << code << " in " << kBuiltTranslations.toStdString();
            EXPECT_TRUE(hasTranslations());
            EXPECT_EQ(logicText("Correct").toStdString(), correct);
            // Only the language is compared; the country that QLocale fills in for a bare code
            // doesn't matter.
            EXPECT_EQ(shownLocale().language(), QLocale(QString::fromLatin1(code)).language());
            // Qt's own dialogs speak it too.
            EXPECT_NE(QCoreApplication::translate("QPlatformTheme", "Cancel"),
                      QStringLiteral("Cancel"))
                << code;
        }
        EXPECT_TRUE(untranslated()) << "after " << code;
        EXPECT_FALSE(hasTranslations());
    }
}

TEST(InstalledTranslations, AMissingFileLeavesTheProgramInEnglish) {
    // A folder without the file is no error: nothing is thrown, and found() is the only sign of
    // it.
    const InstalledTranslations missing("de", QDir::temp().filePath(QStringLiteral("none")));
    EXPECT_FALSE(missing.found());
    EXPECT_FALSE(hasTranslations());
    EXPECT_EQ(logicText("Correct"), QStringLiteral("Correct"));
}

// Every character of every translation, read from the sources in the repository.
std::set<char32_t> translatedCharacters() {
    // Whole code points and not UTF-16 units, so that a character outside the basic plane counts
    // as one and not as two surrogates.
    std::set<char32_t> found;
    for (const LanguageInfo& row : kTranslatedLanguages) {
        QFile file(QStringLiteral(TABULON_SOURCE_DIR "/translations/tabulon_%1.ts")
                       .arg(QString::fromLatin1(row.code)));
        // A fatal assertion can't be used in a function that returns a value.
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
        QXmlStreamReader xml(&file);
        while (!xml.atEnd()) {
            if (xml.readNext() == QXmlStreamReader::StartElement &&
                (xml.name() == QLatin1String("translation") ||
                 xml.name() == QLatin1String("numerusform"))) {
                // IncludeChildElements takes in the text of nested elements, where the default
                // would stop with an error at the first of them. The reader is then at the closing
                // tag, and the outer loop goes on from there.
                for (const char32_t c :
                     xml.readElementText(QXmlStreamReader::IncludeChildElements).toUcs4()) {
                    found.insert(c);
                }
            }
        }
        // The language's own name stands in the program's table and not in the .ts file, so it is
        // added separately.
        for (const char32_t c : QString::fromUtf8(row.ownName).toUcs4()) {
            found.insert(c);
        }
    }
    return found;
}

// The text of the element the reader is at and its line breaks, which a .ts writes as <byte>.
std::pair<QString, int> textAndBreaks(QXmlStreamReader& xml) {
    // A copy, because name() changes as the reader moves on.
    const QString element = xml.name().toString();
    QString text;
    int breaks = 0;
    // Ends at the closing tag of the element it began in; the end of a nested <byte> has another
    // name and is passed over. atEnd() also turns true on broken XML, so the loop can't run
    // forever.
    while (!xml.atEnd() &&
           !(xml.readNext() == QXmlStreamReader::EndElement && xml.name() == element)) {
        // A <byte> between "A" and "B" gives the text "AB" and one break.
        if (xml.isCharacters()) {
            text += xml.text();
        } else if (xml.isStartElement() && xml.name() == QLatin1String("byte")) {
            ++breaks;
        }
    }
    return {text, breaks};
}

// A message box's paragraphs come out as many as in English: none is lost or said twice.
TEST(Translations, EachBreaksItsLinesWhereItsSourceDoes) {
    for (const LanguageInfo& row : kTranslatedLanguages) {
        QFile file(QStringLiteral(TABULON_SOURCE_DIR "/translations/tabulon_%1.ts")
                       .arg(QString::fromLatin1(row.code)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
        QXmlStreamReader xml(&file);
        // In a .ts message the source comes before its translation, so the last source read is the
        // one to compare with.
        std::pair<QString, int> source;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement) {
                continue;
            }
            if (xml.name() == QLatin1String("source")) {
                source = textAndBreaks(xml);
            } else if (xml.name() == QLatin1String("translation")) {
                EXPECT_EQ(textAndBreaks(xml).second, source.second)
                    << row.code << ": " << source.first.toStdString();
            }
        }
    }
}

TEST(DesignFont, TahomaWritesEveryLetterShippedAndDejaVuSansTheRest) {
    ASSERT_TRUE(registerDesignFont());
    const QRawFont tahoma = QRawFont::fromFont(designFont(32));
    // Qt quietly takes another font when the one asked for is missing, and the checks below would
    // then test the wrong one.
    ASSERT_EQ(tahoma.familyName(), QStringLiteral("Tahoma"));
    for (const char32_t c : U"\u011F\u015F\u0131\u0130\u0142\u0105\u0119\u017C\u0151") {
        // The loop runs over the literal's whole array, its closing zero included.
        if (c != 0) {
            EXPECT_TRUE(tahoma.supportsCharacter(c)) << "U+" << std::hex << unsigned(c);
        }
    }
    QFont fallbackFont(QStringLiteral("DejaVu Sans"));
    const QRawFont fallback = QRawFont::fromFont(fallbackFont);
    const std::set<char32_t> characters = translatedCharacters();
    // With no or few characters collected, the loop below would pass without having tested much.
    ASSERT_GT(characters.size(), 60U);
    for (const char32_t c : characters) {
        // Control characters such as line breaks have no glyph to look for.
        if (c >= 0x20) {
            EXPECT_TRUE(tahoma.supportsCharacter(c) || fallback.supportsCharacter(c))
                << "U+" << std::hex << unsigned(c) << " is in no font of the design";
        }
    }
}

} // namespace
} // namespace tabulon
