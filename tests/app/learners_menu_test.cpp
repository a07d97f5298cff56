/*
 * Opens the Learners and Progress windows from the main window's menu and checks that the title
 * and the saved counts follow the learner who is practising. Learners are added to the program
 * folder before start(), and the modal windows are driven by callbacks set before their menu item
 * is triggered.
 */
#include "app_window_fixture.h"
#include "learners/learner_registry.h"
#include "learners/learners_form.h"
#include "progress/progress_form.h"
#include "settings/ini_file.h"
#include "settings/settings.h"
#include "tests/support/modal.h"

#include <QAction>
#include <QListWidget>

namespace tabulon {
namespace {

using test::whenModal;

class LearnersMenuTest : public test::AppWindowFixture {
protected:
    // Each call builds a new registry over the same folder, so what one call adds has to reach the
    // next reader through the files.
    learners::LearnerRegistry registry() {
        return learners::LearnerRegistry(programFolder.withSeparator(),
                                         programFolder.withSeparator());
    }
};

TEST_F(LearnersMenuTest, ASwitchFromTheMenuPutsTheOtherLearnerOnThePracticeScreens) {
    const std::string ben = registry().add("Ben").id;
    start();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("BRELLAX - Tabulon - First learner"));

    bool opened = false;
    whenModal<TLearnersForm>([&](TLearnersForm& learners) {
        opened = true;
        // Row 0 is the first learner, so row 1 is Ben, the only one added.
        learners.LearnerList->setCurrentRow(1);
        learners.SwitchButton->click();
    });
    form->Learners1->trigger();
    // Without this flag, a window that never opened would show up only as a wrong title.
    ASSERT_TRUE(opened);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("BRELLAX - Tabulon - Ben"));
    EXPECT_TRUE(form->BitBtn1->isVisible()) << "back on the menu screen";

    form->Button3->click();
    form->Button5->click();
    rightAnswerButton()->click();
    // Work still waiting is finished before the files are read.
    if (tasks.pending()) {
        tasks.finish();
    }
    IniFile bens((programFolder.path() / "learners" / ben / "settings.ini").string());
    EXPECT_EQ(Settings(bens, programFolder.path().string()).lifetimeCount(LifetimeCount::Right), 1);
    IniFile first((programFolder.path() / "settings.ini").string());
    EXPECT_EQ(Settings(first, programFolder.path().string()).lifetimeCount(LifetimeCount::Right),
              0);
    EXPECT_TRUE(messages.errors.empty());
}

TEST_F(LearnersMenuTest, WithSeveralLearnersTheProgressWindowNamesTheLearnerInItsTitle) {
    registry().add("Ben");
    start();
    QString title;
    whenModal<TProgressForm>([&](TProgressForm& progress) {
        // The title is copied while the window is open, for use after trigger() has returned.
        title = progress.windowTitle();
        progress.reject();
    });
    form->Progress1->trigger();
    EXPECT_EQ(title, QStringLiteral("Progress - First learner"));
    if (tasks.pending()) {
        tasks.finish();
    }
}

} // namespace
} // namespace tabulon
