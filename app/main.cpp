// Program entry: the application-wide settings, the app session, the main window and the
// message loop.
#include "app_form.h"
#include "app_session.h"
#include "feedback/qt_busy_cursor.h"
#include "language/language.h"
#include "language/qt_translations.h"
#include "learners/learner_chooser.h"
#include "no_display.h"
#include "options/qt_pickers.h"
#include "platform/clock_random_source.h"
#include "platform/error_report.h"
#include "platform/instance_mutex.h"
#include "platform/paths.h"
#include "platform/qt_background_tasks.h"
#include "platform/qt_messages.h"
#include "sound/lazy_sound_player.h"
#include "ui/qt_design.h"
#include "ui/theme.h"

#ifdef TABULON_UPDATE_CHECK
#ifdef TABULON_UPDATE_KEY
#include "platform/wall_clock.h"
#include "update/helper_signature_verifier.h"
#endif
#include "update/qt_registry_store.h"
#endif

// The services that each system provides in its own way.
#ifdef _WIN32
#include "feedback/windows_beeper.h"
#include "net/winhttp_form_poster.h"
#include "platform/windows_shell_opener.h"
#ifdef TABULON_UPDATE_CHECK
#include "update/windows_system_identity.h"
#include "update/windows_today_date_text.h"
#endif
#else
#include "feedback/qt_beeper.h"
#include "net/helper_form_poster.h"
#include "platform/qt_shell_opener.h"
#ifdef TABULON_UPDATE_CHECK
#include "update/linux_system_identity.h"
#include "update/qt_today_date_text.h"
#endif
#endif

#include <QApplication>
#include <QIcon>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>

namespace {

#ifdef _WIN32
using SystemShellOpener = tabulon::WindowsShellOpener;
using SystemBeeper = tabulon::WindowsBeeper;
#ifdef TABULON_UPDATE_CHECK
using SystemIdentityOfPlatform = tabulon::WindowsSystemIdentity;
using SystemTodayDateText = tabulon::WindowsTodayDateText;
#endif

// Windows always has its desktop.
bool displayMissing() {
    return false;
}

// Posts run in this process on the system's HTTP stack.
std::shared_ptr<tabulon::WinHttpFormPoster> makePoster(const std::string&) {
    return std::make_shared<tabulon::WinHttpFormPoster>();
}
#else
using SystemShellOpener = tabulon::QtShellOpener;
using SystemBeeper = tabulon::QtBeeper;
#ifdef TABULON_UPDATE_CHECK
using SystemIdentityOfPlatform = tabulon::LinuxSystemIdentity;
using SystemTodayDateText = tabulon::QtTodayDateText;
#endif

// Qt would abort with a long message; say in one line what is missing and how to look anyway.
bool displayMissing() {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform != nullptr && platform[0] != '\0') {
        return false;
    }
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 == nullptr || x11[0] == '\0') && (wayland == nullptr || wayland[0] == '\0');
}

// Each post runs in the helper executable beside the program.
std::shared_ptr<tabulon::HelperFormPoster> makePoster(const std::string& programFolder) {
    return std::make_shared<tabulon::HelperFormPoster>(
        tabulon::HelperFormPoster::Options{tabulon::postHelperIn(programFolder), {}});
}
#endif

} // namespace

int main(int argc, char* argv[]) {
    if (displayMissing()) {
        std::string folder;
        try {
            folder = tabulon::programFolder();
        } catch (const std::exception&) {
            // Without its folder the program is taken for an installed one.
        }
        std::fputs(tabulon::noDisplayMessage(folder).c_str(), stderr);
        return 1;
    }

    tabulon::createInstanceMutex(TABULON_COMPANY_NAME "_" TABULON_PRODUCT_NAME);
    QApplication app(argc, argv);
    tabulon::installToolTipTiming(app);

    // The application title captions the message boxes. It is not Qt's display name, which X11
    // would append to every window title.
    tabulon::QtMessages messages(QStringLiteral(TABULON_PRODUCT_NAME));
    tabulon::applyCyanNightTheme(app, messages);
    tabulon::registerDesignFont();

    SystemShellOpener shell;
    tabulon::ClockRandomSource random;
    std::string programFolder;
    if (!tabulon::runGuarded(messages, [&] { programFolder = tabulon::programFolder(); })) {
        return 1;
    }
    tabulon::LazySoundPlayer sound(programFolder);
    const auto poster = makePoster(programFolder);
    SystemBeeper beeper;
    tabulon::QtBusyCursor busyCursor;
    tabulon::QtPickers pickers;
    // Declared before the session, which waits for its jobs at its end.
    tabulon::QtBackgroundTasks tasks;

    // The system's language from the start, so that the learner chooser speaks it too; under
    // English no translation is loaded at all.
    const auto environment = [](const char* name) -> const char* { return std::getenv(name); };
    const std::string systemLanguage = tabulon::systemLanguage(environment);
    std::optional<tabulon::InstalledTranslations> translations;
    translations.emplace(systemLanguage, tabulon::translationsFolder(programFolder));

    tabulon::AppSession session(tabulon::PlatformServices{
        .messages = messages,
        .shell = shell,
        .sound = sound,
        .random = random,
        .seedRandom = [&random] { random.seedFromClock(); },
        .executablePath = tabulon::executablePath(),
        .programFolder = programFolder,
        .appDataFolder = tabulon::roamingAppDataFolder,
        .webHost = TABULON_WEB_HOST,
        .poster = poster,
        .beeper = beeper,
        .busyCursor = busyCursor,
        .pickers = pickers,
        .tasks = tasks,
        .userDataFolder = tabulon::userDataFolder,
        .chooseLearner = tabulon::askWhoIsPractising,
        .shown = tabulon::translatedText,
    });
    bool chosen = false;
    if (!tabulon::runGuarded(messages, [&] { chosen = session.start(); })) {
        return 1;
    }
    if (!chosen) {
        return 0;
    }
    // The learner's choice, once the learner is known, over the system's language.
    const std::string language = tabulon::chosenLanguage(session.chosenLanguage(), environment);
    if (language != systemLanguage) {
        translations.reset();
        translations.emplace(language, tabulon::translationsFolder(programFolder));
    }
    session.useSigns(tabulon::signStyleOf(language));
#ifdef TABULON_UPDATE_CHECK
    const tabulon::AppIdentity& identity = session.identity();
    tabulon::CheckServices check{
        std::make_shared<tabulon::QtRegistryStoreOpener>(tabulon::QtRegistryStoreOpener::forUser(
            identity.AppCompanyName, identity.AppProductName)),
        std::make_shared<SystemIdentityOfPlatform>(), std::make_shared<SystemTodayDateText>(),
        poster, std::make_shared<tabulon::QtMessages>(QStringLiteral(TABULON_PRODUCT_NAME))};
#ifdef TABULON_UPDATE_KEY
    check.signatures = std::make_shared<tabulon::HelperSignatureVerifier>(
        tabulon::HelperSignatureVerifier::Options{tabulon::signatureHelperIn(programFolder),
                                                  TABULON_UPDATE_KEY});
    check.clock = std::make_shared<tabulon::SystemWallClock>();
#endif
    session.enableUpdateCheck(std::move(check));
#endif
    tabulon::TAppForm form(session);
    form.FormCreate();
    form.show();
    // The window icon needs the SVG engine; it can wait until the first frame is up.
    QObject::connect(&form, &tabulon::TAppForm::firstFramePainted, &form,
                     [&form] { form.setWindowIcon(QIcon(QStringLiteral(":/icons/tabulon.svg"))); });
    const int exitCode = QApplication::exec();
    // A post still under way ends now, its helper killed, so that no worker waits on the network
    // while the program ends.
    poster->stop();
    return exitCode;
}
