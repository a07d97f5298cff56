#pragma once

#include "about/about_parts.h"
#include "about/button_menu_memory.h"
#include "arithmetic/operation.h"
#include "history/answer_history.h"
#include "identity.h"
#include "learners/learner_registry.h"
#include "learners/overview_services.h"
#include "learning/adaptive_chooser.h"
#include "platform/steady_tick_count.h"
#include "platform/wall_clock.h"
#include "progress/progress_services.h"

#ifdef TABULON_UPDATE_CHECK
#include "update/check.h"
#include "update/checker_timer.h"
#include "update/update_notice.h"
#endif

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tabulon {

namespace plans {
class PlanStore;
}

class BackgroundTasks;
class Beeper;
class BusyCursor;
class FeedbackModel;
class FeedbackView;
class FormPoster;
class IniFile;
class Messages;
namespace learners {
class LearnersModel;
}
class OptionsModel;
class Pickers;
class PracticeSession;
class PlanView;
class PracticeView;
class RandomSource;
class Settings;
class ShellOpener;
class SoundCues;
class SoundPlayer;

// The outside world as the program sees it: main() passes the real services, tests pass fakes
// and temporary folders.
struct PlatformServices {
    Messages& messages;
    ShellOpener& shell;
    SoundPlayer& sound;
    RandomSource& random;
    // Seeds `random` from the clock; called when the main window is first shown.
    std::function<void()> seedRandom;
    // The file whose version data names the program (its own executable).
    std::string executablePath;
    // Where the sounds lie and, when writable, where "settings.ini" goes.
    std::string programFolder;
    // The per-user configuration folder, asked for only when the program's folder is read-only.
    std::function<std::string()> appDataFolder;
    // The maker's web site, from which every address is built.
    std::string webHost;
    // Posts forms to the maker's web service; shared with the update check's worker.
    std::shared_ptr<FormPoster> poster;
    Beeper& beeper;
    BusyCursor& busyCursor;
    // The file and colour dialogs of the Options dialog.
    Pickers& pickers;
    // Where work away from the GUI thread runs. The caller owns it and keeps it past the session,
    // which at its end waits for every job before anything the jobs borrow goes.
    BackgroundTasks& tasks;
    // The per-user data folder, which holds the practice history when the settings are per-user;
    // asked for only then. Without it the history stays beside the settings file.
    std::function<std::string()> userDataFolder = {};
    // Asks who is practising when more than one learner is present: their id, or none to end the
    // run. Without it the learner chosen last practises.
    std::function<std::optional<std::string>(const std::vector<learners::Learner>& present,
                                             const std::string& last)>
        chooseLearner = {};
    // The logic's marked texts in the learner's language.
    ShownText shown = untranslated;
};

// What the main window itself uses.
struct MainWindowServices {
    Messages& messages;
    ShellOpener& shell;
    // Seeds the random source; called when the main window is first shown.
    std::function<void()> seedRandom;
    // The online help page of the product.
    std::string helpAddress;
};

// The program put together, without the toolkit: the identity values, the data folder, the
// settings file, the sound cues, the practice loop and the update check, made once and kept for
// the whole run. Windows take what they need from here; none of them builds logic or opens
// files itself.
class AppSession {
public:
    explicit AppSession(PlatformServices services);
    // Waits for the background work first: it uses what the session holds.
    ~AppSession();
    AppSession(const AppSession&) = delete;
    AppSession& operator=(const AppSession&) = delete;

    // Reads the version data of the executable, chooses the data folder, opens the settings
    // file and settles "Play Sounds". Throws when the version data or the settings file can't be
    // read; a settings file that can't be written is reported and the run goes on with it.
    // Chooses the history's folder and moves there a history left beside per-user settings; a
    // move that fails is reported and the history is used where it was. With more than one
    // learner it asks who is practising and opens that learner's files; returns false when
    // nobody was chosen.
    bool start();

    const AppIdentity& identity() const { return m_identity; }
    const std::string& DataFolder() const { return m_dataFolder; }
    IniFile& SettingsFile() { return *m_settings; }

    // What the main window uses of the outside world, once the session has started.
    MainWindowServices mainWindowServices();

    // The practice loop over the main window's screen; made on the first call. Every answer
    // click goes to the practice history. With the window's plan parts, plans can be played.
    PracticeSession& practice(PracticeView& view, PlanView* planView = nullptr);
    // The learner's saved plans, read from the settings file when asked.
    plans::PlanStore& planStore();

    // Each opening of a dialog gets fresh logic: the Options dialog's model, the Feedback
    // dialog's steps over that dialog, and what the About window works with.
    std::unique_ptr<OptionsModel> optionsModel();
    std::unique_ptr<FeedbackModel> feedbackModel(FeedbackView& view);
    AboutParts aboutParts();
    // What the Progress window reads and sets, for each opening.
    ProgressServices progressServices();

    // The language the learner chose in the More menu, empty while the system's counts; a choice
    // is written to the settings file, and only then.
    std::string chosenLanguage() const;
    void chooseLanguage(const std::string& code);
    // The signs the practice questions show, those of the language's schools.
    void useSigns(SignStyle signs);

    // The online help page of the product.
    std::string helpAddress() const;

    // The main window's caption: AppCaption, followed by the learner's name once there is more
    // than one learner, so that nobody practises under another's name unawares.
    std::string windowCaption() const;
    // The learner's name while more than one learner is present, for the windows' titles.
    std::optional<std::string> shownLearnerName() const;
    // The learner practising now.
    const std::string& learner() const { return m_learner; }
    // Puts another present learner in front: their settings file, sounds, history and practice
    // loop from now on; practice(view) then makes that learner's loop. What the previous one
    // lent to jobs still under way stays alive for the run.
    void switchLearner(const std::string& id);
    // The Learners window's steps; `switched` runs after a switch to another learner.
    std::unique_ptr<learners::LearnersModel> learnersModel(std::function<void()> switched);
    // What the overview of the learners works with, for each opening.
    OverviewServices overviewServices();

#ifdef TABULON_UPDATE_CHECK
    // The update check runs only once its outside world is given (the program gives it after
    // start(); tests of other things leave it out and never reach the network).
    void enableUpdateCheck(CheckServices services) {
        m_checkServices = std::move(services);
    }
    bool updateCheckEnabled() const {
        return m_checkServices.has_value();
    }
    // The main window's side of the check over `view`, made on the first call: its first tick
    // starts the worker (TChecker) on the background tasks, once in the run.
    CheckerTimer& updateChecker(CheckerTimerView& view);
    // What the update notices of the run are made with; all of them share one life.
    NoticeServices updateNotice();
#endif

    // The practice history's file, once the session has started.
    const std::string& historyPath() const {
        return m_history->path();
    }

private:
    std::string placeHistoryFolder();
    void openLearner(const std::string& id);
    // The report over a learner's files; what the settings say is read here, on the GUI thread.
    std::function<history::ProgressReport()> reportJob(const std::string& id);
    // Keeps the choice; adaptive practice starts reading the history as soon as it is chosen.
    void chooseQuestions(QuestionChoice choice);
    // A learner's saved plans, read here on the GUI thread; none when their file can't be read.
    std::vector<SavedPlanScore> savedPlanScores(const std::string& id);
#ifdef TABULON_UPDATE_CHECK
    void startUpdateCheck();
#endif

    PlatformServices m_services;
    AppIdentity m_identity;
    std::string m_dataFolder;
    std::unique_ptr<IniFile> m_settings;
    // What every reader and writer asks of the file above.
    std::unique_ptr<Settings> m_typedSettings;
    std::unique_ptr<SoundCues> m_cues;
    SteadyTickCount m_ticks;
    SystemWallClock m_wallClock;
    std::unique_ptr<history::AnswerHistory> m_history;
    std::unique_ptr<learning::AdaptiveChooser> m_adaptive;
    // The learner in front's plans, over their settings.
    std::unique_ptr<plans::PlanStore> m_planStore;
    std::unique_ptr<PracticeSession> m_practice;
    std::unique_ptr<learners::LearnerRegistry> m_learners;
    std::string m_learner;
    // The files and loops of learners switched away from in this run.
    std::vector<std::shared_ptr<void>> m_retired;
    SignStyle m_signs = SignStyle::Standard;
    // The About window's Info menu rule, which spans the windows opened in a run.
    ButtonMenuMemory m_aboutMenuMemory{m_ticks};
#ifdef TABULON_UPDATE_CHECK
    std::optional<CheckServices> m_checkServices;
    // Shared by the worker and the GUI thread as CheckState says.
    CheckState m_checkState;
    std::unique_ptr<CheckerTimer> m_checkerTimer;
    NoticeLife m_noticeLife;
#endif
};

} // namespace tabulon
