/*
 * Opens one learner at a time and hands the program's windows the objects and jobs they work with.
 * start() reads the program's identity, picks the folders and the learner, and openLearner()
 * builds that learner's settings, sounds, answer history and adaptive chooser as one set. The
 * practice loop and the plan store are made on first request and set aside with the rest when
 * another learner comes to the front. So start() must succeed before practice(), and practice()
 * must have been called before progressServices(). Jobs meant for a background thread are closures
 * over copied values, while callbacks that change settings reach back into the session, which must
 * outlive them.
 */
#include "app_session.h"

#include "feedback/feedback_model.h"
#include "history/history_summary.h"
#include "history/progress_loader.h"
#include "learners/answers_csv.h"
#include "learners/learners_model.h"
#include "learning/fact_outlook.h"
#include "options/options_model.h"
#include "options/pickers.h"
#include "plans/plan_store.h"
#include "platform/background_tasks.h"
#include "platform/error_report.h"
#include "practice/practice_session.h"
#include "settings/data_folder.h"
#include "settings/database_move.h"
#include "settings/durable_file.h"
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

// The destructor's body runs before the members are destroyed, so a job still running can hand a
// failure to its history, current or retired, while that object exists.
AppSession::~AppSession() {
    m_services.tasks.wait();
}

// Returns false only when the learner chooser is cancelled; no learner has been opened by then, so
// practice() and planStore() would throw. Other failures leave as exceptions.
bool AppSession::start() {
    TEXEVersionData versionData;
    FileVersionNumbers fileVersion;
    ReadVersionData(m_services.executablePath, versionData, &fileVersion);
    m_identity = makeIdentity(versionData, fileVersion);

    // Needs the company and product names from m_identity, so the version data has to be read
    // first.
    m_dataFolder = chooseDataFolder(m_services.programFolder, m_services.appDataFolder,
                                    m_identity.AppCompanyName, m_identity.AppProductName);
    // placeHistoryFolder() reads m_dataFolder and m_identity, so both are set before the registry
    // is made.
    m_learners = std::make_unique<learners::LearnerRegistry>(
        m_dataFolder, placeHistoryFolder(), learners::randomLearnerId, m_services.shown);
    std::string learner = m_learners->lastChosen();
    // The chooser is shown only from two learners up and when the program supplies one; otherwise
    // the last chosen learner opens unasked.
    if (const auto present = m_learners->present();
        present.size() > 1 && m_services.chooseLearner) {
        const auto chosen = m_services.chooseLearner(present, learner);
        if (!chosen) {
            return false;
        }
        learner = *chosen;
        m_learners->choose(learner);
    }
    openLearner(learner);
    return true;
}

// Makes the learner `id` the one in front, both at start and on a switch. Moving the old objects
// out leaves m_practice and m_planStore null, so the next practice() or planStore() builds them
// anew over the new settings. A PracticeSession reference obtained earlier still means the retired
// loop, so callers must ask again after a switch.
void AppSession::openLearner(const std::string& id) {
    // Everything of the new learner is made before anything of the one in front goes, so that a
    // failure leaves the session as it was.
    const learners::LearnerFolders folders = m_learners->folders(id);
    std::unique_ptr<IniFile> settings = openSettingsFile(folders.settings);
    // A file that can't be written is reported; the program goes on with it in memory.
    auto typedSettings = std::make_unique<Settings>(*settings, m_services.programFolder);
    runGuarded(m_services.messages, [&typedSettings] { typedSettings->settlePlaySounds(); });
    auto cues = std::make_unique<SoundCues>(*typedSettings, m_services.sound);
    auto answers = std::make_unique<history::AnswerHistory>(
        history::historyFilePath(folders.history), m_wallClock, m_services.tasks,
        m_services.messages);
    auto adaptive = std::make_unique<learning::AdaptiveChooser>(*answers, m_wallClock);
    // Jobs under way may still hand a failure back to the history they were given.
    for (std::shared_ptr<void> retired :
         {std::shared_ptr<void>(std::move(m_practice)),
          std::shared_ptr<void>(std::move(m_adaptive)),
          std::shared_ptr<void>(std::move(m_planStore)),
          std::shared_ptr<void>(std::move(m_history)), std::shared_ptr<void>(std::move(m_cues)),
          std::shared_ptr<void>(std::move(m_typedSettings)),
          std::shared_ptr<void>(std::move(m_settings))}) {
        // On the first call the pointers are still null and nothing is retired.
        if (retired) {
            // The old objects reach into each other, the loop into its settings, cues and history,
            // so they are kept together rather than destroyed here. A shared_ptr<void> still
            // deletes with the original type.
            m_retired.push_back(std::move(retired));
        }
    }
    m_learner = id;
    // From here m_dataFolder is this learner's settings folder, which may differ from the one
    // start() chose; placeHistoryFolder() has to run before that.
    m_dataFolder = folders.settings;
    m_settings = std::move(settings);
    m_typedSettings = std::move(typedSettings);
    m_cues = std::move(cues);
    m_history = std::move(answers);
    m_adaptive = std::move(adaptive);
    // Runs after the members are replaced, so that it is the new chooser that is prepared. With
    // any other choice it stays unprepared until chooseQuestions() turns to adaptive.
    if (m_typedSettings->questionChoice() == QuestionChoice::Adaptive) {
        m_adaptive->prepare();
    }
}

// Finds the history's folder and brings an existing database along. Without a user data folder the
// history stays beside the settings; if choosing or moving fails, the user is told and the
// settings folder is returned, so that start-up goes on with the old file.
std::string AppSession::placeHistoryFolder() {
    if (!m_services.userDataFolder) {
        return m_dataFolder;
    }
    const std::string besideSettings = history::historyFilePath(m_dataFolder);
    try {
        const std::string folder =
            chooseHistoryFolder(m_dataFolder, m_services.programFolder, m_services.userDataFolder,
                                m_identity.AppCompanyName, m_identity.AppProductName);
        // Equal paths mean the history already lies where it belongs, and there is nothing to
        // move. The move comes before the return, so a failed one never yields the new folder.
        if (const std::string path = history::historyFilePath(folder); path != besideSettings) {
            moveDatabase(besideSettings, path);
        }
        return folder;
    } catch (const std::exception& error) {
        m_services.messages.error(m_services.messages.shown(MarkedText::pattern(
            TABULON_TR("tabulon", "%1.\rThe practice history is kept in \"%2\"; nothing is lost."),
            {reasonOf(error), besideSettings})));
    }
    return m_dataFolder;
}

// Empty while no learner is open, so it may be asked before start().
std::string AppSession::chosenLanguage() const {
    return m_typedSettings ? m_typedSettings->language() : std::string();
}

void AppSession::chooseLanguage(const std::string& code) {
    if (!m_typedSettings) {
        throw std::logic_error("Choosing a language needs a started session");
    }
    m_typedSettings->setLanguage(code);
}

// The style is remembered as well as applied, because a loop made later, for instance after a
// learner switch, takes it from m_signs.
void AppSession::useSigns(SignStyle signs) {
    m_signs = signs;
    if (m_practice) {
        m_practice->useSigns(signs);
    }
}

// Call after start(): the help address contains the product name read there.
MainWindowServices AppSession::mainWindowServices() {
    return {m_services.messages, m_services.shell, m_services.seedRandom, helpAddress()};
}

// `view` and `planView` count only on the call that creates the loop; later calls return the same
// loop and ignore them until a learner switch clears it. A null `planView` gives a loop without
// plans.
PracticeSession& AppSession::practice(PracticeView& view, PlanView* planView) {
    if (!m_cues) {
        throw std::logic_error("The practice loop needs a started session");
    }
    if (!m_practice) {
        m_practice = std::make_unique<PracticeSession>(
            view, *m_typedSettings, *m_cues, m_services.random,
            PracticeRecording{*m_history, m_ticks, m_adaptive.get()});
        if (planView != nullptr) {
            m_practice->enablePlans({*planView, planStore(), m_ticks});
        }
        m_practice->useSigns(m_signs);
    }
    return *m_practice;
}

// One store per open learner, shared by the practice loop and savedPlanScores(), so both see the
// same plans and scores.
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

// The learner in front is read from the live store, any other from a settings file opened just for
// this call. The scores are copied out as values, so the temporary store and file may go when the
// function returns.
std::vector<SavedPlanScore> AppSession::savedPlanScores(const std::string& id) {
    const auto scoresOf = [](const plans::PlanStore& store) {
        std::vector<SavedPlanScore> scores;
        for (const plans::Plan& plan : store.plans()) {
            scores.push_back({plan.id, plan.name, store.bestScore(plan.id)});
        }
        return scores;
    };
    if (id == m_learner) {
        return scoresOf(planStore());
    }
    try {
        // The file name is appended directly, so the folder must end in a separator: "data/" gives
        // "data/settings.ini".
        IniFile file(m_learners->folders(id).settings + "settings.ini");
        Settings settings(file, m_services.programFolder);
        return scoresOf(plans::PlanStore(settings));
    } catch (const std::exception&) {
        // Kept aside when that learner next practises; until then they show no plans.
        return {};
    }
}

// Insists on a running loop so that reportJob() takes its counts from there and not from the
// settings file.
ProgressServices AppSession::progressServices() {
    if (!m_practice) {
        throw std::logic_error("The Progress window needs the practice loop");
    }
    // What the settings file and the last set say is read here, on the GUI thread; the history
    // file is read by the job alone.
    return {reportJob(m_learner),
            [this](QuestionChoice choice) { chooseQuestions(choice); },
            m_services.tasks,
            m_services.messages,
            m_signs,
            savedPlanScores(m_learner)};
}

// Saves the choice, then brings the adaptive chooser in line. Going from another choice to
// Adaptive prepares it, choosing Adaptive again leaves it alone, and any other choice releases it.
// The old choice must be read before the new one is stored, or the change could not be seen.
void AppSession::chooseQuestions(QuestionChoice choice) {
    const bool wasAdaptive = m_typedSettings->questionChoice() == QuestionChoice::Adaptive;
    m_typedSettings->setQuestionChoice(choice);
    if (choice == QuestionChoice::Adaptive && !wasAdaptive) {
        m_adaptive->prepare();
    } else if (choice != QuestionChoice::Adaptive) {
        m_adaptive->release();
    }
}

#ifdef TABULON_UPDATE_CHECK
// As with practice(), `view` matters only on the first call; the timer then stays for the session,
// across learner switches.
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
    // The qualification is needed: inside the class the plain name finds this member, which takes
    // no arguments, and not the free function.
    return tabulon::helpAddress(m_services.webHost, m_identity.AppProductName);
}

// No name is given while fewer than two learners are present, so a lone learner sees the plain
// caption.
std::optional<std::string> AppSession::shownLearnerName() const {
    if (!m_learners || m_learners->present().size() < 2) {
        return std::nullopt;
    }
    const auto learner = m_learners->find(m_learner);
    return learner ? std::optional<std::string>(learner->name) : std::nullopt;
}

// With the caption "Tables" and two learners, Ann in front, this gives "Tables - Ann"; with Ann
// alone it gives "Tables".
std::string AppSession::windowCaption() const {
    const auto name = shownLearnerName();
    return m_identity.AppCaption + (name ? " - " + *name : std::string());
}

void AppSession::switchLearner(const std::string& id) {
    const auto learner = m_learners->find(id);
    // The registry can still find a removed learner, so being found is not enough. The check comes
    // before anything changes.
    if (!learner || learner->removed) {
        throw std::runtime_error("That learner is no longer there");
    }
    openLearner(id);
    // Recorded only after the opening has succeeded, so a learner who fails to open does not
    // become the remembered choice.
    m_learners->choose(id);
}

std::unique_ptr<learners::LearnersModel> AppSession::learnersModel(std::function<void()> switched) {
    return std::make_unique<learners::LearnersModel>(
        *m_learners, m_learner,
        [this, switched = std::move(switched)](const std::string& id) {
            // If the switch throws, `switched` is not called and the window keeps showing the
            // learner still in front.
            switchLearner(id);
            switched();
        },
        m_services.messages, m_services.shown);
}

// Gathers the settings part at once and returns a job that holds only copies, so it can run on
// another thread and is untouched by a later learner switch.
std::function<history::ProgressReport()> AppSession::reportJob(const std::string& id) {
    history::ProgressBasis basis;
    std::string path;
    // The running loop supplies the counts of the learner in front; for anyone else, or before the
    // loop exists, they come from the settings file.
    if (id == m_learner && m_practice) {
        basis = m_practice->progressBasis();
        path = m_history->path();
    } else {
        const learners::LearnerFolders folders = m_learners->folders(id);
        path = history::historyFilePath(folders.history);
        try {
            IniFile file(folders.settings + "settings.ini");
            const Settings settings(file, m_services.programFolder);
            // Assigned only once the three values have been read, so a failure leaves the default
            // basis whole instead of half filled.
            basis = {settings.lifetimeCount(LifetimeCount::Right),
                     settings.lifetimeCount(LifetimeCount::Wrong), settings.questionChoice()};
        } catch (const std::exception&) {
            // Kept aside when that learner next practises; the report shows the history alone.
        }
    }
    // The time is fixed when the job is made, not when it runs, and is cut to whole seconds:
    // 12,345 ms becomes 12.
    return [path, basis, now = m_wallClock.now().unixMs / 1000] {
        // Always, so that choosing adaptive practice shows them at once.
        history::ProgressReport report = history::loadProgressReport(path, basis);
        learning::addOutlooks(report, now);
        return report;
    };
}

// The plan scores and paths are collected here, on the caller's thread, so the rows job opens only
// the history files. The list of learners is a snapshot; one added later appears when the services
// are asked for again.
OverviewServices AppSession::overviewServices() {
    struct Line {
        learners::Learner learner;
        std::string historyPath;
        std::vector<SavedPlanScore> plans;
    };
    std::vector<Line> lines;
    for (const learners::Learner& learner : m_learners->present()) {
        lines.push_back({learner, history::historyFilePath(m_learners->folders(learner.id).history),
                         savedPlanScores(learner.id)});
    }
    const std::int32_t today = m_wallClock.now().localDay;
    return {
        [lines, today] {
            std::vector<learners::OverviewRow> rows;
            for (const Line& line : lines) {
                rows.push_back({line.learner.id, line.learner.name,
                                history::loadHistorySummary(line.historyPath, today), line.plans});
            }
            return rows;
        },
        [this](const std::string& id) {
            // The learner in front goes through progressServices(), so that a new question choice
            // reaches the live settings and the adaptive chooser.
            if (id == m_learner) {
                return progressServices();
            }
            const std::string settingsPath = m_learners->folders(id).settings + "settings.ini";
            return ProgressServices{
                reportJob(id),
                [this, settingsPath](QuestionChoice choice) {
                    // Opened afresh for each choice and dropped after the write. Another learner
                    // has no chooser loaded, so there is nothing to prepare or release.
                    IniFile file(settingsPath);
                    Settings(file, m_services.programFolder).setQuestionChoice(choice);
                },
                m_services.tasks,
                m_services.messages,
                m_signs,
                savedPlanScores(id)};
        },
        [this](const std::string& id) { return reportJob(id); },
        [this](const std::string& id) -> std::function<void(const std::string&)> {
            // The outer call looks up the path and scores; the function it returns uses only those
            // copies and can run as a job.
            return [path = history::historyFilePath(m_learners->folders(id).history),
                    plans = savedPlanScores(id)](const std::string& target) {
                // The text is built in full before the replacement starts, so if reading the
                // answers throws, the target file is not touched.
                replaceFileDurably(target, learners::answersCsv(path, plans));
            };
        },
        [this](const std::string& caption, const std::string& name, const std::string& filter) {
            return m_services.pickers.pickSaveFile(caption, name, filter);
        },
        [this] { return history::localDayText(m_wallClock.now().localDay); },
        m_services.tasks,
        m_services.messages,
        m_learner,
        m_signs,
    };
}

} // namespace tabulon
