/*
 * Runs the main window under seven languages and checks its captions, its access letters and the
 * division sign, then follows a language choice into settings.ini. TranslatedWindowTest installs
 * the translations in SetUp, before a test calls start(), and takes them down after the window.
 * LanguageMenuTest installs none and answers the modal dialog through callbacks that are set
 * before the menu item is triggered.
 */
#include "app_window_fixture.h"
#include "language/language.h"
#include "language/qt_translations.h"
#include "tests/support/modal.h"

#include <QAction>
#include <QComboBox>
#include <QInputDialog>
#include <QMenu>
#include <gmock/gmock.h>
#include <set>

namespace tabulon {
namespace {

using test::whenModal;

// The macro must expand to a string literal, because QStringLiteral builds its data at compile
// time.
const QString kBuiltTranslations = QStringLiteral(TABULON_TRANSLATIONS_DIR);

// The main window started under a language, as the program starts it.
class TranslatedWindowTest : public test::AppWindowFixture,
                             public ::testing::WithParamInterface<const char*> {
protected:
    // Translations must be found for every language but English, whose captions are the source
    // texts themselves. GetParam() is a const char*, so it is wrapped in a string_view to compare
    // characters and not addresses.
    void SetUp() override {
        translations = std::make_unique<InstalledTranslations>(GetParam(), kBuiltTranslations);
        ASSERT_EQ(translations->found(), std::string_view(GetParam()) != kEnglish);
    }
    // The window goes first, so that it never outlives the translations it was started with.
    void TearDown() override {
        form.reset();
        translations.reset();
    }

    // The access letters of the shown buttons, each once.
    std::vector<std::string> repeatedAccessLetters() const {
        // insert().second is false for a letter already in the set, so the result lists the
        // captions of buttons that repeat an earlier one's letter: of "&Next" and "&New", one is
        // returned. An empty result means that no two shown buttons clash. Hidden buttons don't
        // count, and neither do captions without an access letter.
        std::set<int> letters;
        std::vector<std::string> repeated;
        for (const QPushButton* button : form->findChildren<QPushButton*>()) {
            const QKeySequence letter = QKeySequence::mnemonic(button->text());
            if (button->isVisible() && !letter.isEmpty() &&
                !letters.insert(letter[0].toCombined()).second) {
                repeated.push_back(button->text().toStdString());
            }
        }
        return repeated;
    }

    std::unique_ptr<InstalledTranslations> translations;
};

TEST_P(TranslatedWindowTest, EveryScreenSpeaksTheLanguageWithAccessLettersOfItsOwn) {
    start();
    const std::pair<QPushButton*, const char*> captions[] = {
        {form->Button1, "&Addition (+)"},
        {form->Button2, "&Subtraction (-)"},
        {form->Button3, "&Multiplication (x)"},
        {form->Button4, "&Division (\u00F7)"},
        {form->BitBtn1, "M&ore"},
        {form->Button5, "&Easy"},
        {form->Button6, "&Medium"},
        {form->Button7, "&Hard"},
        {form->Button12, "&Next >>>"},
        {form->Button13, "<<< &Menu"},
    };
    for (const auto& [button, english] : captions) {
        EXPECT_EQ(button->text(), logicText(english)) << english;
        // For English the literal text is checked too, so that this case doesn't rest on
        // logicText() alone.
        if (std::string_view(GetParam()) == kEnglish) {
            EXPECT_EQ(button->text().toStdString(), english);
        }
    }
    // The loop above would also pass if the window and logicText() both fell back to English;
    // these two captions rule that out.
    if (std::string_view(GetParam()) != kEnglish) {
        EXPECT_NE(form->Button5->text(), QStringLiteral("&Easy"));
        EXPECT_NE(form->Exit1->text(), QStringLiteral("Exit"));
    }
    // Letters need to differ only within one screen: in English, M serves "&Multiplication" on the
    // menu screen and "&Medium" on the level screen.
    EXPECT_THAT(repeatedAccessLetters(), ::testing::IsEmpty()) << "menu screen";
    form->Button3->click();
    EXPECT_THAT(repeatedAccessLetters(), ::testing::IsEmpty()) << "level screen";
    form->Button5->click();
    EXPECT_THAT(repeatedAccessLetters(), ::testing::IsEmpty()) << "question screen";
    rightAnswerButton()->click();
    EXPECT_EQ(form->Label2->text(), logicText("Correct"));

    // The popup menu gets a set of its own, since its letters are compared only with each other.
    std::set<int> menuLetters;
    for (const QAction* item : form->PopupMenu1->actions()) {
        if (const QKeySequence letter = QKeySequence::mnemonic(item->text()); !letter.isEmpty()) {
            EXPECT_TRUE(menuLetters.insert(letter[0].toCombined()).second)
                << item->text().toStdString();
        }
    }
}

// The question shows the signs of the language's schools.
TEST_P(TranslatedWindowTest, QuestionsShowTheSchoolsSigns) {
    start();
    // The signs are set before the operation and level are chosen, so they are in place when the
    // question is made.
    session->useSigns(signStyleOf(GetParam()));
    form->Button4->click();
    form->Button5->click();
    // The sign is the second part between spaces: "12 : 4" gives ":". value(1) returns an empty
    // string when there is no such part, so the check fails instead of reading past the end.
    const QString sign = form->Label1->text().split(QLatin1Char(' ')).value(1);
    EXPECT_EQ(sign, QString::fromUtf8(signOf(Operation::Division, signStyleOf(GetParam()))));
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, TranslatedWindowTest,
                         ::testing::Values("en", "de", "fr", "es", "tr", "nl", "pl"));

class LanguageMenuTest : public test::AppWindowFixture {};

TEST_F(LanguageMenuTest, AChoiceIsKeptInTheSettingsFileOnlyOnceMade) {
    start();
    const std::string untouched = programFolder.read("settings.ini");
    EXPECT_THAT(untouched, ::testing::Not(::testing::HasSubstr("Language")));
    EXPECT_EQ(session->chosenLanguage(), "");

    // The callback is set up first because trigger() doesn't return until the dialog has been
    // closed.
    whenModal<QInputDialog>([](QInputDialog& dialog) { dialog.reject(); });
    form->Language1->trigger();
    EXPECT_EQ(programFolder.read("settings.ini"), untouched) << "cancelled";
    EXPECT_THAT(messages.informations, ::testing::IsEmpty());

    whenModal<QInputDialog>([](QInputDialog& dialog) {
        EXPECT_EQ(dialog.textValue(), QStringLiteral("System language")) << "no choice yet";
        dialog.setTextValue(QStringLiteral("Polski"));
        dialog.accept();
    });
    form->Language1->trigger();
    // The line end is part of the match, so a longer value that merely begins with "pl" wouldn't
    // pass.
    EXPECT_THAT(programFolder.read("settings.ini"), ::testing::HasSubstr("Language=pl\r\n"));
    EXPECT_EQ(session->chosenLanguage(), "pl");
    EXPECT_THAT(messages.informations,
                ::testing::ElementsAre("The new language shows when Tabulon starts again."));

    whenModal<QInputDialog>([](QInputDialog& dialog) {
        EXPECT_EQ(dialog.textValue(), QStringLiteral("Polski")) << "the choice made";
        const auto* box = dialog.findChild<QComboBox*>();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->count(), 8) << "the system's, English and six more";
        dialog.setTextValue(QStringLiteral("System language"));
        dialog.accept();
    });
    form->Language1->trigger();
    // Going back to the system language leaves the key in the file with nothing after the equals
    // sign.
    EXPECT_THAT(programFolder.read("settings.ini"), ::testing::HasSubstr("Language=\r\n"));
    EXPECT_EQ(session->chosenLanguage(), "");
}

} // namespace
} // namespace tabulon
