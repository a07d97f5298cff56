/*
 * Plays one feedback round from the menu action to the sent post, with a scripted poster and
 * background tasks that run when the test calls finish(). The handler given to whenModal works on
 * the dialog while trigger() is still waiting for it to close, so it has to be set up first. What
 * the round left behind is checked after trigger() returns.
 */
#include "app_window_fixture.h"
#include "feedback/feedback_form.h"
#include "tests/support/modal.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QPushButton>

namespace tabulon {
namespace {

using test::ScriptedFormPoster;
using test::whenModal;

class FeedbackMenuTest : public test::AppWindowFixture {};

TEST_F(FeedbackMenuTest, SendFeedbackOpensAFreshDialogThatPostsToTheMakersSite) {
    start();
    ASSERT_TRUE(form->SendFeedback1->isEnabled());
    *poster = ScriptedFormPoster({ScriptedFormPoster::answer("OK")});
    bool opened = false;
    whenModal<TFeedbackForm>([this, &opened](TFeedbackForm& feedback) {
        opened = true;
        EXPECT_EQ(feedback.windowTitle(), QStringLiteral("Tabulon feedback"));
        EXPECT_TRUE(feedback.isModal());
        feedback.Memo1->setPlainText(QStringLiteral("Great"));
        feedback.BitBtn1->click();
        // The attempts wait in the session's background runner, under the busy cursor.
        ASSERT_TRUE(tasks.pending());
        EXPECT_FALSE(feedback.isEnabled());
        EXPECT_EQ(cursor.shown, 1);
        tasks.finish();
    });
    form->SendFeedback1->trigger();

    EXPECT_TRUE(opened);
    ASSERT_EQ(poster->posts.size(), 1u);
    EXPECT_EQ(poster->posts[0].address, "https://www.brellax.example/php/feedback.php");
    EXPECT_EQ(poster->posts[0].lines[1], "appname=" + session->identity().AppCaption);
    EXPECT_EQ(poster->posts[0].lines[2], "version=" + session->identity().AppVersionText);
    ASSERT_EQ(messages.titledBoxes.size(), 1u);
    EXPECT_EQ(messages.titledBoxes[0].caption, "Success");
    EXPECT_EQ(cursor.shown, 0);
    // A closed dialog still parented to the window would be found here.
    EXPECT_EQ(form->findChild<TFeedbackForm*>(), nullptr);
}

} // namespace
} // namespace tabulon
