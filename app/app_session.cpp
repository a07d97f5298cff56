#include "app_session.h"

#include "feedback/feedback_model.h"
#include "history/progress_loader.h"
#include "options/options_model.h"
#include "plans/plan_store.h"
#include "platform/background_tasks.h"
#include "platform/error_report.h"
#include "practice/practice_session.h"
#include "settings/data_folder.h"
#include "settings/database_move.h"
#include "settings/ini_file.h"
#include "settings/settings.h"
#include "sound/sound_cues.h"
#include "version/version_data.h"

#ifdef TABULON_UPDATE_CHECK
#include "update/checker.h"
#endif

#include <stdexcept>

namespace tabulon {

AppSession::AppSession(PlatformServices services) : m_services(std::move(services)) {}

AppSession::~AppSession() {
    m_services.tasks.wait();
}

void AppSession::start() {
    TEXEVersionData versionData;
    FileVersionNumbers fileVersion;
    ReadVersionData(m_services.executablePath, versionData, &fileVersion);
    m_identity = makeIdentity(versionData, fileVersion);

    m_dataFolder = chooseDataFolder(m_services.programFolder, m_services.appDataFolder,
                                    m_identity.AppCompanyName, m_identity.AppProductName);
    m_settings = openSettingsFile(m_dataFolder);
    // A file that can't be written is reported; the program goes on with it in memory.
    m_typedSettings = std::make_unique<Settings>(*m_settings, m_services.programFolder);
    runGuarded(m_services.messages, [this] { m_typedSettings->settlePlaySounds(); });
    m_cues = std::make_unique<SoundCues>(*m_typedSettings, m_services.sound);
    m_history = std::make_unique<history::AnswerHistory>(placeHistory(), m_wallClock,
                                                         m_services.tasks, m_services.messages);
}

std::string AppSession::placeHistory() {
    const std::string besideSettings = history::historyFilePath(m_dataFolder);
    if (!m_services.userDataFolder) {
        return besideSettings;
    }
    try {
        const std::string path = history::historyFilePath(
            chooseHistoryFolder(m_dataFolder, m_services.programFolder, m_services.userDataFolder,
                                m_identity.AppCompanyName, m_identity.AppProductName));
        if (path != besideSettings) {
            moveDatabase(besideSettings, path);
        }
        return path;
    } catch (const std::exception& error) {
        m_services.messages.error(std::string(error.what()) +
                                  ".\rThe practice history is kept in \"" + besideSettings +
                                  "\"; nothing is lost.");
    }
    return besideSettings;
}

MainWindowServices AppSession::mainWindowServices() {
    return {m_services.messages, m_services.shell, m_services.seedRandom, helpAddress()};
}

PracticeSession& AppSession::practice(PracticeView& view, PlanView* planView) {
    if (!m_cues) {
        throw std::logic_error("The practice loop needs a started session");
    }
    if (!m_practice) {
        m_practice =
            std::make_unique<PracticeSession>(view, *m_typedSettings, *m_cues, m_services.random,
                                              PracticeRecording{*m_history, m_ticks});
        if (planView != nullptr) {
            m_practice->enablePlans({*planView, planStore(), m_ticks});
        }
    }
    return *m_practice;
}

plans::PlanStore& AppSession::planStore() {
    if (!m_typedSettings) {
        throw std::logic_error("The practice plans need a started session");
    }
    if (!m_planStore) {
        m_planStore = std::make_unique<plans::PlanStore>(*m_typedSettings);
    }
    return *m_planStore;
}

std::unique_ptr<OptionsModel> AppSession::optionsModel() {
    return std::make_unique<OptionsModel>(*m_typedSettings, m_services.sound, m_services.pickers);
}

std::unique_ptr<FeedbackModel> AppSession::feedbackModel(FeedbackView& view) {
    return std::make_unique<FeedbackModel>(
        view, FeedbackServices{m_services.messages,
                               m_services.beeper,
                               m_services.busyCursor,
                               m_services.tasks,
                               m_services.poster,
                               {m_identity.AppCaption, m_identity.AppVersionText},
                               m_services.webHost,
                               m_identity.AppProductName});
}

AboutParts AppSession::aboutParts() {
    return AboutParts{
        AboutLinks(m_services.shell, m_services.messages, m_services.webHost,
                   m_services.programFolder),
        MatrixModel(m_services.random),
        m_aboutMenuMemory,
        m_services.messages,
        m_identity.AppProductName,
        m_identity.AppVersionText,
    };
}

std::vector<SavedPlanScore> AppSession::savedPlanScores() {
    std::vector<SavedPlanScore> scores;
    for (const plans::Plan& plan : planStore().plans()) {
        scores.push_back({plan.id, plan.name, planStore().bestScore(plan.id)});
    }
    return scores;
}

ProgressServices AppSession::progressServices() {
    if (!m_practice) {
        throw std::logic_error("The Progress window needs the practice loop");
    }
    // What the settings file and the last set say is read here, on the GUI thread; the history
    // file is read by the job alone.
    return {[path = m_history->path(), basis = m_practice->progressBasis()] {
                return history::loadProgressReport(path, basis);
            },
            [this](bool on) { m_typedSettings->setWeakFactsMoreOften(on); }, m_services.tasks,
            m_services.messages, savedPlanScores()};
}

#ifdef TABULON_UPDATE_CHECK
CheckerTimer& AppSession::updateChecker(CheckerTimerView& view) {
    if (!m_checkerTimer) {
        m_checkerTimer = std::make_unique<CheckerTimer>(
            m_checkState, [this] { startUpdateCheck(); }, view);
    }
    return *m_checkerTimer;
}

void AppSession::startUpdateCheck() {
    if (!m_checkServices) {
        throw std::logic_error("The update check has no services");
    }
    TChecker::Start(m_services.tasks, m_checkState,
                    CheckInputs{m_identity.AppCaption, m_identity.AppVersionText,
                                CheckAddress(m_services.webHost)},
                    *m_checkServices);
}

NoticeServices AppSession::updateNotice() {
    return {m_identity.AppProductName, homePageAddress(m_services.webHost), m_services.shell,
            m_noticeLife};
}
#endif

std::string AppSession::helpAddress() const {
    return tabulon::helpAddress(m_services.webHost, m_identity.AppProductName);
}

} // namespace tabulon
