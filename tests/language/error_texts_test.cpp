// The logic's errors with outside parts, as a German learner's windows show them: the program's
// words translated, the paths, names and the system's own words as they are, and what() still
// the English text.
#include "history/history_summary.h"
#include "language/qt_translations.h"
#include "learners/learner_registry.h"
#include "plans/plan.h"
#include "platform/error_report.h"
#include "platform/paths.h"
#include "platform/qt_messages.h"
#include "settings/file_reading.h"
#include "settings/ini_file.h"
#include "sqlite/sqlite_connection.h"
#include "tests/support/modal.h"
#include "tests/support/temp_folder.h"

#include <QAbstractButton>
#include <QByteArray>
#include <QMessageBox>
#include <cerrno>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace tabulon {
namespace {

// Each test gets a fresh folder and the German translations, which stay installed as long as the
// fixture object lives.
class ErrorTextsTest : public ::testing::Test {
protected:
    // The error `fail` throws, as std::exception.
    static std::string shownInGerman(const std::function<void()>& fail, std::string& english) {
        // Both texts are taken inside the handler, because what() points into the exception
        // object, which may be gone once the handler ends.
        try {
            fail();
        } catch (const std::exception& error) {
            english = error.what();
            return reasonOf(error).shown(translatedText);
        }
        // ADD_FAILURE and not FAIL, since a function that returns a value can't leave through a
        // fatal assertion. The caller's comparisons then fail too, on empty texts.
        ADD_FAILURE() << "nothing was thrown";
        return {};
    }

    test::TempFolder folder;
    // The words are looked up when an error is shown, not when it is thrown, so this must still be
    // alive when shown() is called.
    const InstalledTranslations german{"de", QStringLiteral(TABULON_TRANSLATIONS_DIR)};
};

// Restores a variable of the environment at the end of a test.
class KeptVariable {
public:
    // The variable is unset from here to the destructor. Only the pointer to the name is kept, so
    // the name must outlive this object, as a literal does.
    explicit KeptVariable(const char* name) : m_name(name) {
        // qgetenv gives an empty array both for an unset and for an empty variable, so only this
        // question tells the two apart.
        if (qEnvironmentVariableIsSet(name)) {
            m_value = qgetenv(name);
        }
        qunsetenv(name);
    }
    // No stored value means the variable was unset before, and the constructor has already left it
    // so.
    ~KeptVariable() {
        if (m_value) {
            qputenv(m_name, *m_value);
        }
    }
    // A copy would put the variable back a second time, and perhaps too early.
    KeptVariable(const KeptVariable&) = delete;
    KeptVariable& operator=(const KeptVariable&) = delete;

private:
    const char* m_name;
    std::optional<QByteArray> m_value;
};

// The lines before the table prepare one broken thing for each kind of error; each row then runs
// into one of them.
TEST_F(ErrorTextsTest, EachAreasErrorsSpeakGermanAndKeepTheirEnglishWhat) {
    ASSERT_TRUE(german.found());
    const std::string root = folder.withSeparator();
    // A plain file takes the name that the registry needs for a folder, so creating a learner's
    // folder below it must fail.
    folder.write("learners", "a file where the learners' folder goes");
    folder.write("history.sqlite", "not a database at all");
    {
        // The block closes the connection before a row opens the same file. Version 99 stands for
        // a schema above the program's own.
        sqlite::Connection newer(root + "newer.sqlite", true, std::chrono::milliseconds(0));
        newer.exec("PRAGMA user_version=99");
    }
    // The fixed id makes the path in the error predictable; a random one could not be written into
    // the expected texts.
    learners::LearnerRegistry registry(root, root, [] { return std::string("l0123456789abcdef"); });
    // Whatever is multiplied by 0 gives 0, so this plan has a single answer where four different
    // ones are needed.
    plans::Plan zeros{.name = "Zeros", .operations = {Operation::Multiplication}, .tables = {0}};

    struct Row {
        const char* area;
        std::function<void()> fail;
        std::string english;
        std::string german;
    };
#ifdef _WIN32
    // Windows finds no path through a file; Linux finds a file that is no folder.
    const std::string notFolder = std::strerror(ENOENT);
#else
    // The system's wording differs between platforms, so it is asked for here and not spelled out.
    const std::string notFolder = std::strerror(ENOTDIR);
#endif
    // The lambdas hold root, registry and zeros by reference and run in the loop below, while
    // these still live. The byte in the UTF-8 row counts from zero: 'a' is 0, 'b' is 1 and \xff is
    // 2.
    const Row rows[] = {
        {"settings: not UTF-8", [&] { IniFile(root + "a.ini", "ab\xff"); },
         "The file \"" + root + "a.ini\" is not valid UTF-8 text (byte 2)",
         "Die Datei „" + root + "a.ini“ ist kein gültiger UTF-8-Text (Byte 2)"},
        {"settings: no regular file", [&] { readWholeFile(root); },
         "The file \"" + root + "\" is not a regular file",
         "„" + root + "“ ist keine normale Datei"},
        {"learners: no folder", [&] { registry.add("Anna"); },
         "Cannot create the folder \"" + root + "learners/.new-l0123456789abcdef\". " + notFolder,
         "Der Ordner „" + root + "learners/.new-l0123456789abcdef“ kann nicht angelegt werden. " +
             notFolder},
        {"learners: the only one", [&] { registry.remove(std::string(learners::kFirstLearner)); },
         "The only learner can't be removed", "Das einzige Kind kann nicht entfernt werden"},
        {"learners: unknown", [&] { registry.rename("l0000000000000000", "Ben"); },
         "No learner \"l0000000000000000\"", "Es gibt kein Kind „l0000000000000000“"},
        {"plans: an operation's own name", [&] { plans::requirePlayable(zeros); },
         "Multiplication gives fewer than four different answers here: add tables, widen the "
         "ranges or type the answers.",
         "Mal gibt hier weniger als vier verschiedene Ergebnisse: Nimm mehr Reihen, größere "
         "Bereiche oder tippe die Antworten."},
#ifndef _WIN32
        // Windows's shell knows the folder without the environment.
        {"platform: no home",
         [] {
             // XDG_DATA_HOME has to go as well, since it can name the data folder without HOME.
             // Both variables come back even though userDataFolder throws, as unwinding runs the
             // destructors.
             const KeptVariable home("HOME");
             const KeptVariable data("XDG_DATA_HOME");
             userDataFolder();
         },
         "Cannot find the user's data folder: HOME is not set",
         "Der Datenordner des Benutzers ist nicht zu finden: HOME ist nicht gesetzt"},
#endif
        {"history: SQLite's words stay",
         [&] {
             // loadHistorySummary hands its error back in the result and doesn't throw it, so it
             // is wrapped here to pass through shownInGerman like the others.
             throw MarkedError(
                 history::loadHistorySummary(root + "history.sqlite", 20270103).error);
         },
         "The practice history \"" + root +
             "history.sqlite\" could not be read: file is not a "
             "database",
         "Der Übungsverlauf „" + root +
             "history.sqlite“ konnte nicht gelesen werden: file is not "
             "a database"},
        {"history: the program's own reason inside",
         [&] {
             // Unlike SQLite's words in the row above, this inner reason is the program's own and
             // is translated together with the sentence around it.
             throw MarkedError(history::loadHistorySummary(root + "newer.sqlite", 20270103).error);
         },
         "The practice history \"" + root +
             "newer.sqlite\" could not be read: it was written by "
             "a newer version of the program",
         "Der Übungsverlauf „" + root +
             "newer.sqlite“ konnte nicht gelesen werden: er wurde von "
             "einer neueren Version des Programms geschrieben"},
    };
    // The first comparison calls shownInGerman, which also fills in `english`, so the second one
    // must come after it. A new string for each row keeps an earlier text from slipping through.
    for (const Row& row : rows) {
        std::string english;
        EXPECT_EQ(shownInGerman(row.fail, english), row.german) << row.area;
        EXPECT_EQ(english, row.english) << row.area;
    }
}

TEST_F(ErrorTextsTest, AGuardedActionsBoxSpeaksGerman) {
    QtMessages messages(QStringLiteral("Tabulon"));
    QString shown;
    // Set up before runGuarded, which doesn't return until the box is closed. The text is copied
    // out because the box is gone by the time it is compared, and the click on OK is what lets the
    // test go on.
    test::whenModal<QMessageBox>([&shown](QMessageBox& box) {
        shown = box.text();
        box.button(QMessageBox::Ok)->click();
    });
    runGuarded(messages, [this] { readWholeFile(folder.withSeparator()); });
    // The box ends the sentence with a full stop, which the bare reason in the table above doesn't
    // have.
    EXPECT_EQ(shown.toStdString(), "„" + folder.withSeparator() + "“ ist keine normale Datei.");
}

} // namespace
} // namespace tabulon
