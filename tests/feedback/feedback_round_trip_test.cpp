/*
 * Sends feedback through the model and the real posting client to servers on this machine, then
 * checks what arrived there and what the user was told. Work runs inline, so the attempts are over
 * and the result is reported by the time send returns. The secure cases turn on which certificate
 * file the client is given and on the host name it is asked to reach.
 */
#include "feedback/beeper.h"
#include "feedback/busy_cursor.h"
#include "feedback/feedback_model.h"
#include "net/helper_form_poster.h"
#include "platform/background_tasks.h"
#include "tests/net/test_servers.h"
#include "tests/support/fakes.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

namespace tabulon {
namespace {

using test::FormServer;
using test::RecordingMessages;

// Runs both functions on the caller's thread, the completion after the work, so nothing is ever
// left for wait to wait for.
class InlineTasks final : public BackgroundTasks {
public:
    void wait() override {}
    void run(std::function<void()> work, std::function<void()> done) override {
        work();
        done();
    }
};

class SilentBeeper final : public Beeper {
public:
    void beep() override {}
};

class PlainCursor final : public BusyCursor {
public:
    void show() override {}
    void restore() override {}
};

class DialogView final : public FeedbackView {
public:
    std::string memoText() const override { return memo; }
    std::string emailText() const override { return email; }
    void showMark(FeedbackMark) override {}
    void focusMemo() override {}
    void focusEmail() override {}
    void setWaiting(bool) override {}
    void closeForm() override { closed = true; }

    std::string memo;
    std::string email;
    // Nothing sets this back to false, so a test that expects an open form relies on the fresh
    // fixture.
    bool closed = false;
};

// The real client, with the address of each attempt written down.
class RecordingPoster final : public FormPoster {
public:
    explicit RecordingPoster(std::shared_ptr<FormPoster> client) : m_client(std::move(client)) {}
    std::string post(const std::string& address, const std::vector<std::string>& lines,
                     std::int32_t timeoutMs) override {
        // Noted before the call, so an attempt is listed even if the client throws.
        addresses.push_back(address);
        return m_client->post(address, lines, timeoutMs);
    }

    std::vector<std::string> addresses;

private:
    std::shared_ptr<FormPoster> m_client;
};

// The send step over the real client, to servers on 127.0.0.1 standing in for the maker's
// web host.
class FeedbackRoundTripTest : public ::testing::Test {
protected:
    // The host carries the port, so the secure and the plain attempt both go to the same server.
    FeedbackModel modelFor(const FormServer& server) {
        return modelFor("127.0.0.1:" + std::to_string(server.port()), poster);
    }
    FeedbackModel modelFor(const std::string& webHost, std::shared_ptr<FormPoster> client) {
        return FeedbackModel(
            view, FeedbackServices{messages, beeper, cursor, tasks, std::move(client),
                                   FeedbackSender{"BRELLAX - Tabulon", "3.3"}, webHost, "Tabulon"});
    }

    // The order of these members matters: the certificate is written into the folder, and the
    // poster is given the certificate's path. The folder is also destroyed after both.
    test::TempFolder folder;
    test::TestCertificate certificate = test::makeTestCertificate(folder.path());
    std::shared_ptr<HelperFormPoster> poster = std::make_shared<HelperFormPoster>(
        HelperFormPoster::Options{TABULON_POST_HELPER, certificate.certificateFile.string()});
    DialogView view;
    RecordingMessages messages;
    SilentBeeper beeper;
    PlainCursor cursor;
    InlineTasks tasks;
};

// The server speaks only plain HTTP, so the https attempt can't complete its handshake and the
// model falls back to http.
TEST_F(FeedbackRoundTripTest, APlainServerGetsTheFieldsAfterTheSecureAttemptFails) {
    FormServer server;
    server.answer(200, "OK\r\n");
    FeedbackModel model = modelFor(server);
    model.pressLike(PointerButton::Left);
    view.memo = "Great";
    // An address of spaces only counts as none, so the expected fields have no email.
    view.email = "   ";
    model.send();

    // The failed handshake doesn't count as a request; only the plain post does.
    ASSERT_EQ(server.requests().size(), 1u);
    const FormServer::Request request = server.requests().front();
    EXPECT_EQ(request.path, "/php/feedback.php");
    // A multimap keeps duplicates, so a field posted twice would break the comparison, while the
    // order of different fields doesn't matter.
    const std::multimap<std::string, std::string> expected = {{"cmd", "feedback"},
                                                              {"appname", "BRELLAX - Tabulon"},
                                                              {"version", "3.3"},
                                                              {"feedback", "I like it!\rGreat"}};
    EXPECT_EQ(request.fields, expected);
    EXPECT_EQ(messages.titledBoxes.size(), 1u);
    EXPECT_EQ(messages.titledBoxes.front().caption, "Success");
    EXPECT_TRUE(view.closed);
}

TEST_F(FeedbackRoundTripTest, ASecureServerGetsTheAddressAndOneRequest) {
    FormServer server(certificate);
    server.answer(200, "OK");
    FeedbackModel model = modelFor(server);
    // The ampersand, equals, percent and plus signs all have a meaning in form encoding and must
    // arrive unchanged. The line feed arrives as a carriage return and line feed.
    view.memo = "Line one\nline two & more = 100% +1";
    view.email = " me+tabulon@example.com ";
    model.send();

    ASSERT_EQ(server.requests().size(), 1u);
    const FormServer::Request request = server.requests().front();
    EXPECT_EQ(request.connectionHeader, "close");
    const std::multimap<std::string, std::string> expected = {
        {"cmd", "feedback"},
        {"appname", "BRELLAX - Tabulon"},
        {"version", "3.3"},
        {"feedback", "Line one\r\nline two & more = 100% +1"},
        {"email", "me+tabulon@example.com"}};
    EXPECT_EQ(request.fields, expected);
    EXPECT_TRUE(view.closed);
}

TEST_F(FeedbackRoundTripTest, AnErrorPageOverTheSecureClientIsNotDelivered) {
    FormServer server(certificate);
    // Here both the status and the body differ from a delivery, and the form has to stay open.
    server.answer(500, "Internal Server Error");
    FeedbackModel model = modelFor(server);
    view.memo = "Fine";
    model.send();

    EXPECT_EQ(server.requests().size(), 1u);
    ASSERT_EQ(messages.titledBoxes.size(), 1u);
    EXPECT_EQ(messages.titledBoxes.front().caption, "Failure");
    EXPECT_FALSE(view.closed);
}

TEST_F(FeedbackRoundTripTest, AServerThatFailsTheCertificateCheckGetsNothingOverPlainHttp) {
    FormServer server(certificate);
    server.answer(200, "OK");
    const std::string port = std::to_string(server.port());
    // Each case breaks one half of the check. The first client gets no certificate file, so
    // nothing vouches for the server; the second has the file but asks for localhost, a name the
    // certificate wasn't made for.
    const struct {
        const char* what;
        std::string webHost;
        std::shared_ptr<FormPoster> client;
    } cases[] = {
        {"an authority the system doesn't know", "127.0.0.1:" + port,
         std::make_shared<HelperFormPoster>(HelperFormPoster::Options{TABULON_POST_HELPER, {}})},
        {"a certificate for another name", "localhost:" + port, poster},
    };
    const RecordingMessages::TitledBox notDelivered{
        MessageIcon::Error, "Failure",
        "Something went wrong. Your feedback could not be delivered.\r\rPlease try again later."};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one fixture, so the box from the case before has to go.
        messages.titledBoxes.clear();
        // The server alone couldn't show a plain attempt: http sent to its secure port would fail
        // and leave no request either. The recorded addresses reveal whether one was tried.
        const auto recording = std::make_shared<RecordingPoster>(c.client);
        FeedbackModel model = modelFor(c.webHost, recording);
        view.memo = "Fine";
        view.email = "me@example.com";
        model.send();

        // Exactly one address, the https one: falling back after a failed certificate check would
        // send the memo and the address unencrypted.
        EXPECT_EQ(recording->addresses,
                  std::vector<std::string>{"https://" + c.webHost + "/php/feedback.php"});
        EXPECT_EQ(messages.titledBoxes, std::vector{notDelivered});
        EXPECT_FALSE(view.closed);
    }
    // Checked after the loop, so it covers both cases: the client gave up before any form data was
    // sent.
    EXPECT_TRUE(server.requests().empty());
}

} // namespace
} // namespace tabulon
