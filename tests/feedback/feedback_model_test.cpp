/*
 * Drives the feedback dialog's model with fakes in place of the window, message boxes, beeper,
 * cursor, worker and network client. A test scripts the poster's replies, fills in the view's
 * texts, sends, and then compares what the fakes recorded. The work of a send is held until the
 * test finishes it, so the state in between can be examined as well as the outcome. useScript
 * creates both the poster and the model, so it has to come before any use of either.
 */
#include "feedback/beeper.h"
#include "feedback/busy_cursor.h"
#include "feedback/feedback_model.h"
#include "platform/background_tasks.h"
#include "tests/support/fakes.h"

#include <gtest/gtest.h>
#include <memory>

namespace tabulon {
namespace {

using test::CountingBeeper;
using test::CountingCursor;
using test::HeldTasks;
using test::RecordingMessages;
using test::ScriptedFormPoster;
using Box = RecordingMessages::TitledBox;

// Marks go into a list of their own, while focus, waiting and closing share one list. Tests can
// thus check the order of those events without a mark press getting in among them.
class RecordingView final : public FeedbackView {
public:
    std::string memoText() const override { return memo; }
    std::string emailText() const override { return email; }
    void showMark(FeedbackMark mark) override { shownMarks.push_back(mark); }
    void focusMemo() override { events.push_back("focus memo"); }
    void focusEmail() override { events.push_back("focus e-mail"); }
    void setWaiting(bool waiting) override { events.push_back(waiting ? "waiting" : "ready"); }
    void closeForm() override { events.push_back("closed"); }

    std::string memo;
    std::string email;
    std::vector<FeedbackMark> shownMarks;
    std::vector<std::string> events;
};

// Boxes are compared whole, so the icon, the caption and the text with its bare carriage returns
// must all match.
const Box kDelivered{MessageIcon::Information, "Success",
                     "Your feedback is received.\r\rThank you!"};
const Box kNotDelivered{
    MessageIcon::Error, "Failure",
    "Something went wrong. Your feedback could not be delivered.\r\rPlease try again later."};
const Box kInvalidEmail{MessageIcon::Error, "Failure", "Invalid e-mail address!"};

class FeedbackModelTest : public ::testing::Test {
protected:
    // The replies are used up in order, one for each post. An empty script suits tests in which no
    // post may happen.
    void useScript(std::vector<ScriptedFormPoster::Reply> script) {
        poster = std::make_shared<ScriptedFormPoster>(std::move(script));
        model = std::make_unique<FeedbackModel>(
            view, FeedbackServices{messages, beeper, cursor, tasks, poster,
                                   FeedbackSender{"BRELLAX - Tabulon", "3.3"},
                                   "www.brellax.example", "Tabulon"});
    }
    // Finishes the held work only if there is some: a send refused for a blank memo or a malformed
    // address starts none.
    void send() {
        model->send();
        if (tasks.pending()) {
            tasks.finish();
        }
    }

    RecordingView view;
    RecordingMessages messages;
    CountingBeeper beeper;
    CountingCursor cursor;
    HeldTasks tasks;
    // Shared with the model, so the recorded posts can still be read after the model has been
    // destroyed.
    std::shared_ptr<ScriptedFormPoster> poster;
    // Declared last and so destroyed first, before the view and the fakes it was built with.
    std::unique_ptr<FeedbackModel> model;
};

TEST_F(FeedbackModelTest, EachPressIsDrawnFromTheState) {
    useScript({});
    // Left on Like sets it and left on Dislike replaces it. The right and middle buttons change
    // nothing but still cause a drawing, and left on the mark already set clears it: five presses,
    // five drawings.
    model->pressLike(PointerButton::Left);
    model->pressDislike(PointerButton::Left);
    model->pressDislike(PointerButton::Right);
    model->pressLike(PointerButton::Middle);
    model->pressDislike(PointerButton::Left);
    EXPECT_EQ(view.shownMarks,
              (std::vector{FeedbackMark::Like, FeedbackMark::Dislike, FeedbackMark::Dislike,
                           FeedbackMark::Dislike, FeedbackMark::None}));
    EXPECT_EQ(model->choice().mark(), FeedbackMark::None);
}

TEST_F(FeedbackModelTest, ABlankMemoBeepsAndSendsNothingEvenWithAMark) {
    useScript({});
    model->pressLike(PointerButton::Left);
    for (const char* memo : {"", "   ", " \n\n \t\n "}) {
        view.memo = memo;
        // The address is malformed as well, so a beep and the focus on the memo, with no box, show
        // that the memo is checked first.
        view.email = "not an address";
        send();
    }
    EXPECT_EQ(beeper.beeps, 3);
    EXPECT_EQ(view.events, (std::vector<std::string>(3, "focus memo")));
    EXPECT_TRUE(poster->posts.empty());
    EXPECT_TRUE(messages.titledBoxes.empty());
}

TEST_F(FeedbackModelTest, AMalformedAddressIsRefusedWithoutPosting) {
    useScript({});
    view.memo = "Great";
    // The spaces are not what gets this refused: an address padded in the same way is accepted in
    // DeliveredFeedbackThanksAndCloses.
    view.email = " learner@example ";
    send();
    EXPECT_EQ(messages.titledBoxes, std::vector{kInvalidEmail});
    EXPECT_EQ(view.events, std::vector<std::string>{"focus e-mail"});
    EXPECT_TRUE(poster->posts.empty());
    EXPECT_EQ(beeper.beeps, 0);
}

TEST_F(FeedbackModelTest, DeliveredFeedbackThanksAndCloses) {
    useScript({ScriptedFormPoster::answer("OK\r\n")});
    model->pressLike(PointerButton::Left);
    view.memo = "  Great\n";
    view.email = "  me@example.com  ";
    // Calls the model directly, as the fixture's send would finish the work before the waiting
    // state could be checked.
    model->send();
    // The dialog waits under the busy cursor while the attempts run.
    ASSERT_TRUE(tasks.pending());
    EXPECT_TRUE(model->isSending());
    EXPECT_EQ(cursor.shown, 1);
    EXPECT_EQ(view.events, std::vector<std::string>{"waiting"});
    tasks.finish();

    ASSERT_EQ(poster->posts.size(), 1u);
    EXPECT_EQ(poster->posts[0].address, "https://www.brellax.example/php/feedback.php");
    // The mark's sentence comes before the memo, joined by a carriage return, and both the memo
    // and the address are trimmed.
    EXPECT_EQ(poster->posts[0].lines,
              (std::vector<std::string>{"cmd=feedback", "appname=BRELLAX - Tabulon", "version=3.3",
                                        "feedback=I like it!\rGreat", "email=me@example.com"}));
    EXPECT_EQ(poster->posts[0].timeoutMs, 3000);
    EXPECT_EQ(cursor.shown, 0);
    EXPECT_FALSE(model->isSending());
    EXPECT_EQ(messages.titledBoxes, std::vector{kDelivered});
    EXPECT_EQ(view.events, (std::vector<std::string>{"waiting", "ready", "closed"}));
}

TEST_F(FeedbackModelTest, ASecureAnswerThatIsNotOkFailsWithoutAPlainAttempt) {
    useScript({ScriptedFormPoster::answer("<html>Internal Server Error</html>")});
    model->pressDislike(PointerButton::Left);
    view.memo = "Too slow";
    send();
    // An unwelcome answer is still an answer, so there is no second post; only a failure to get
    // one leads to the plain attempt.
    EXPECT_EQ(poster->posts.size(), 1u);
    EXPECT_EQ(messages.titledBoxes, std::vector{kNotDelivered});
    EXPECT_EQ(view.events, (std::vector<std::string>{"waiting", "ready"}));
    // Everything stays for another try.
    EXPECT_EQ(model->choice().mark(), FeedbackMark::Dislike);
    EXPECT_EQ(cursor.shown, 0);
}

TEST_F(FeedbackModelTest, ASecureFailureIsFollowedByAPlainAttemptWithTheSameLines) {
    useScript({ScriptedFormPoster::failure("Couldn't connect to server"),
               ScriptedFormPoster::answer("OK")});
    view.memo = "Fine";
    send();
    ASSERT_EQ(poster->posts.size(), 2u);
    EXPECT_EQ(poster->posts[1].address, "http://www.brellax.example/php/feedback.php");
    EXPECT_EQ(poster->posts[1].lines, poster->posts[0].lines);
    // cmd, appname, version and feedback: with no address entered, the email line is left out
    // rather than sent empty.
    EXPECT_EQ(poster->posts[0].lines.size(), 4u);
    EXPECT_EQ(messages.titledBoxes, std::vector{kDelivered});
}

TEST_F(FeedbackModelTest, TwoFailedAttemptsLeaveTheDialogAsItWasAndItCanSendAgain) {
    useScript({ScriptedFormPoster::failure("time-out"), ScriptedFormPoster::failure("refused"),
               ScriptedFormPoster::answer("OK")});
    view.memo = "Fine";
    send();
    EXPECT_EQ(messages.titledBoxes, std::vector{kNotDelivered});
    EXPECT_EQ(view.events, (std::vector<std::string>{"waiting", "ready"}));
    // The first send used up both failures, so this one starts again with a secure attempt and
    // takes the third reply.
    send();
    EXPECT_EQ(poster->posts.size(), 3u);
    EXPECT_EQ(messages.titledBoxes, (std::vector{kNotDelivered, kDelivered}));
}

TEST_F(FeedbackModelTest, SendIsIgnoredWhileTheAttemptsRun) {
    useScript({ScriptedFormPoster::answer("OK")});
    view.memo = "Fine";
    model->send();
    // Must return without starting more work, since the first send is still held; the single post
    // and box below prove it.
    model->send();
    tasks.finish();
    EXPECT_EQ(poster->posts.size(), 1u);
    EXPECT_EQ(messages.titledBoxes, std::vector{kDelivered});
}

TEST_F(FeedbackModelTest, NoWorkerMeansNotDelivered) {
    class FailingTasks final : public BackgroundTasks {
    public:
        void wait() override {}
        // Throws the error std::thread gives when no thread can be started. Neither function runs,
        // so the model itself has to restore the cursor, end the sending state and report the
        // failure.
        void run(std::function<void()>, std::function<void()>) override {
            throw std::system_error(
                std::make_error_code(std::errc::resource_unavailable_try_again));
        }
    } failing;
    poster = std::make_shared<ScriptedFormPoster>();
    // Built by hand because useScript always passes the held tasks.
    FeedbackModel broken(view, FeedbackServices{messages,
                                                beeper,
                                                cursor,
                                                failing,
                                                poster,
                                                {"BRELLAX - Tabulon", "3.3"},
                                                "host",
                                                "Tabulon"});
    view.memo = "Fine";
    broken.send();
    EXPECT_EQ(messages.titledBoxes, std::vector{kNotDelivered});
    EXPECT_EQ(cursor.shown, 0);
    EXPECT_FALSE(broken.isSending());
}

TEST_F(FeedbackModelTest, AnAnswerThatComesBackAfterTheDialogIsGoneIsDropped) {
    useScript({ScriptedFormPoster::answer("OK")});
    view.memo = "Fine";
    model->send();
    // Destroying the model in the middle of a send has to give the cursor back, as the completion
    // will no longer do it.
    model.reset();
    EXPECT_EQ(cursor.shown, 0);
    // The held work still posts after the model is gone, so it can't depend on the model being
    // alive. Only the result is dropped: no box, no "ready", no closing.
    tasks.finish();
    EXPECT_EQ(poster->posts.size(), 1u);
    EXPECT_TRUE(messages.titledBoxes.empty());
    EXPECT_EQ(view.events, std::vector<std::string>{"waiting"});
}

TEST(FeedbackCaptionTest, ProductNameAndFeedback) {
    EXPECT_EQ(feedbackCaption("Tabulon"), "Tabulon feedback");
}

} // namespace
} // namespace tabulon
