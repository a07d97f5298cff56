// The update check against a service that misbehaves in every way it can: the real check on its
// real worker, the program's poster and its helper, and real loopback servers, then the real notice
// and "IMPORTANT" box with what the check kept.
#include "check_fakes.h"
#include "net/helper_form_poster.h"
#include "net/post_request.h"
#include "platform/qt_background_tasks.h"
#include "text/display_text.h"
#include "platform/qt_messages.h"
#include "raw_server.h"
#include "tests/net/helper_start.h"
#include "tests/net/test_servers.h"
#include "tests/support/fakes.h"
#include "tests/support/temp_folder.h"
#include "text/display_text.h"
#include "update/check.h"
#include "update/checker.h"
#include "update/new_version_form.h"
#include "update/update_notice.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>

namespace tabulon {
namespace {

using namespace std::string_literals;

constexpr std::int32_t kTimeoutMs = 300;
// The time-out where a case is timed: long enough that a margin for a busy machine can't
// mistake one bound for the next.
constexpr std::int32_t kTimedOutMs = 800;
// Where a TLS handshake must end for the case to mean anything: each post's helper sets up TLS
// afresh, which a sanitizer build on a busy machine was seen to take a second over.
constexpr std::int32_t kHandshakeTimeoutMs = 5000;
// How long a test waits for any check at all before it calls it frozen.
constexpr int kCheckBoundMs = 6 * kTimedOutMs + 2000;

std::string answer(const std::string& version, const std::string& url, const std::string& important,
                   const std::string& result = "1") {
    return "<version>" + version + "</version>\r\n<url>" + url +
           "</url>\r\n<date>2026-01-02</date>\r\n<result>" + result +
           "</result>\r\n<size>4521</size>\r\n<important>" + important + "</important>\r\n";
}

bool isWebAddress(const std::string& address) {
    return address.starts_with("http://") || address.starts_with("https://");
}

struct ShownBox {
    QString text;
    Qt::TextFormat format = Qt::AutoText;
};

// One check as the program runs it, its worker awaited by a GUI thread that keeps serving
// events, and the "IMPORTANT" box closed as a user would close it.
struct CheckRun {
    CheckState state;
    std::shared_ptr<test::MemoryRegistry> registry = std::make_shared<test::MemoryRegistry>();
    CheckServices services;
    std::vector<ShownBox> boxes;
    qint64 elapsedMs = 0;
    // The event loop ran while the worker still waited on the network.
    bool servedWhileWaiting = false;
    bool finished = false;
    QtBackgroundTasks tasks;

    explicit CheckRun(const std::string& webHost, std::int32_t timeoutMs = kTimeoutMs,
                      std::string caFile = {}) {
        CheckInputs inputs{"BRELLAX - Tabulon", "3.3", CheckAddress(webHost), timeoutMs};
        services = {registry, std::make_shared<test::FakeSystemIdentity>(),
                    std::make_shared<test::FixedToday>("02.01.2026"),
                    std::make_shared<HelperFormPoster>(
                        HelperFormPoster::Options{TABULON_POST_HELPER, std::move(caFile)}),
                    std::make_shared<QtMessages>(QStringLiteral("Tabulon"))};
        QTimer gui;
        QObject::connect(&gui, &QTimer::timeout, [this] {
            if (!checkFinished(state)) {
                servedWhileWaiting = true;
            }
            closeImportantBox();
        });
        gui.start(10);
        QElapsedTimer clock;
        clock.start();
        TChecker::Start(tasks, state, std::move(inputs), services);
        finished = QTest::qWaitFor([this] { return checkFinished(state); }, kCheckBoundMs);
        elapsedMs = clock.elapsed();
    }

    // The worker borrows the state and the services.
    ~CheckRun() { tasks.wait(); }

    void closeImportantBox() {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(window);
            if (box != nullptr && box->isVisible() && box->windowTitle() == "IMPORTANT") {
                boxes.push_back({box->text(), box->textFormat()});
                box->button(QMessageBox::Ok)->click();
            }
        }
    }
};

// Shows the notice with what the check kept, as the main window would, and clicks its link.
struct NoticeRun {
    bool shown = false;
    QString linkText;
    Qt::TextFormat titleFormat = Qt::AutoText;
    Qt::TextFormat linkFormat = Qt::AutoText;
    test::RecordingShell shell;
    NoticeLife life;

    NoticeRun(const CheckState& state, const std::string& webHost) {
        QWidget owner;
        owner.show();
        TNewVer notice("Tabulon", state.ServerVersion, state.DownloadURL, homePageAddress(webHost),
                       shell, life, &owner);
        shown = QTest::qWaitFor([&notice] { return notice.isVisible(); });
        auto* title = notice.findChild<QLabel*>(QStringLiteral("Label1"));
        auto* link = notice.findChild<QLabel*>(QStringLiteral("Label2"));
        titleFormat = title->textFormat();
        linkFormat = link->textFormat();
        linkText = link->text();
        QTest::mouseClick(link, Qt::LeftButton);
    }
};

// Each attempt failed and nothing of the service's was kept or shown.
void expectFailedQuietly(const CheckRun& run) {
    ASSERT_TRUE(run.finished) << "the check did not end within " << kCheckBoundMs << " ms";
    EXPECT_TRUE(run.state.CheckFailed);
    EXPECT_FALSE(run.state.UpdateAvailable);
    EXPECT_EQ(run.registry->value("CurrentVersion"), "(missing)");
    EXPECT_TRUE(run.boxes.empty());
}

// The check took what its two attempts' bounds add up to, and not the next bound up.
void expectEndedAfter(const CheckRun& run, int boundMs) {
    static const std::int64_t startMs = test::helperStartMs();
    EXPECT_GE(run.elapsedMs, boundMs - 20);
    EXPECT_LT(run.elapsedMs, boundMs + 2 * startMs + kTimedOutMs / 2);
}

TEST(HostileService, AServerThatHangsAfterAcceptingEndsEachAttemptAtItsTimeOut) {
    test::RawServer server([](test::RawServer::Connection& connection) { connection.holdOpen(); });
    const CheckRun run(server.host(), kTimedOutMs);
    expectFailedQuietly(run);
    // The secure attempt's handshake is never answered, the plain request never is.
    expectEndedAfter(run, 2 * kTimedOutMs);
    EXPECT_EQ(server.accepted(), 2);
    EXPECT_TRUE(run.servedWhileWaiting);
    EXPECT_NE(run.state.CheckErrorText.find("HTTPS Response:"), std::string::npos);
    EXPECT_NE(run.state.CheckErrorText.find("HTTP Response:\rNo answer in time"), std::string::npos)
        << run.state.CheckErrorText;
}

TEST(HostileService, AnAnswerDrippedTooSlowlyEndsAtTwiceTheTimeOut) {
    const std::string body = answer("9.9", "https://127.0.0.1/", "");
    test::RawServer server([&body](test::RawServer::Connection& connection) {
        connection.readRequestHead();
        if (!connection.send("HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) +
                             "\r\n\r\n")) {
            return;
        }
        // Never silent for a whole time-out, and the whole answer would take half a minute.
        for (const char byte : body) {
            if (!connection.send(std::string_view(&byte, 1)) ||
                !connection.pauseFor(std::chrono::milliseconds(kTimedOutMs / 4))) {
                return;
            }
        }
    });
    const CheckRun run(server.host(), kTimedOutMs);
    expectFailedQuietly(run);
    // The secure attempt's handshake is never answered; the plain answer is cut at the total.
    expectEndedAfter(run, 3 * kTimedOutMs);
    EXPECT_TRUE(run.servedWhileWaiting);
    EXPECT_NE(run.state.CheckErrorText.find("HTTP Response:\rNo answer in time"), std::string::npos)
        << run.state.CheckErrorText;
}

TEST(HostileService, AServerThatFailsTheCertificateCheckGetsNoPlainAttempt) {
    const test::TempFolder folder;
    const test::TestCertificate certificate = test::makeTestCertificate(folder.path());
    test::FormServer server(certificate);
    server.answer(200, answer("9.9", "https://127.0.0.1/forged", "Install this now"));
    const std::string port = std::to_string(server.port());
    const struct {
        const char* what;
        std::string webHost;
        std::string caFile;
    } cases[] = {
        {"an authority the system doesn't know", "127.0.0.1:" + port, {}},
        {"a certificate for another name",
         "localhost:" + port,
         {certificate.certificateFile.string()}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const CheckRun run(c.webHost, kHandshakeTimeoutMs, c.caFile);
        expectFailedQuietly(run);
        EXPECT_TRUE(run.state.DownloadURL.empty());
        EXPECT_TRUE(run.state.CheckErrorText.starts_with("HTTPS Response:\r"))
            << run.state.CheckErrorText;
        EXPECT_EQ(run.state.CheckErrorText.find("HTTP Response:"), std::string::npos)
            << run.state.CheckErrorText;
    }
    EXPECT_TRUE(server.requests().empty());
}

TEST(HostileService, AnAnswerOverOneMebibyteIsRefused) {
    test::FormServer server;
    // A valid answer first: only the size can make the check refuse it.
    server.answer(200,
                  answer("9.9", "https://127.0.0.1/", "Big") + std::string(kMaxAnswerBytes, 'x'));
    const CheckRun run("127.0.0.1:" + std::to_string(server.port()));
    expectFailedQuietly(run);
    EXPECT_NE(run.state.CheckErrorText.find("larger than 1 MiB"), std::string::npos)
        << run.state.CheckErrorText;
}

TEST(HostileService, ARedirectToAnotherSchemeIsNeverFollowed) {
    test::RawServer target([](test::RawServer::Connection&) {});
    const std::string locations[] = {
        "https://" + target.host() + "/php/check2.php",
        "ftp://" + target.host() + "/check2",
        "file:///etc/passwd",
    };
    for (const std::string& location : locations) {
        SCOPED_TRACE(location);
        test::RawServer server([&location](test::RawServer::Connection& connection) {
            connection.readRequestHead();
            connection.send("HTTP/1.1 302 Found\r\nLocation: " + location +
                            "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        });
        const CheckRun run(server.host());
        expectFailedQuietly(run);
        EXPECT_EQ(server.accepted(), 2);
    }
    EXPECT_EQ(target.accepted(), 0);
}

struct ShownAnswer {
    const char* name;
    std::string version;
    std::string url;
    std::string important;
};

TEST(HostileService, MarkupControlCharactersAndBrokenUtf8AreShownAsTheyCame) {
    const ShownAnswer cases[] = {
        {"markup", "<b>9.9</b>", "<a href=\"file:///etc/passwd\">https://x/</a>",
         "<img src=\"file:///etc/passwd\"><a href=\"javascript:alert(1)\">Install</a> <b>now</b>"},
        {"control characters", "9\x01.9\x1b[31m\x7f"s, "https://127.0.0.1/\x07\x08\x00x"s,
         "Read\tthis\x0b\x0c\x1b]0;title\x07"s},
        {"invalid UTF-8",
         "9.\xff\xfe"
         "9",
         "https://127.0.0.1/\xc0\xaf\xed\xa0\x80", "\xf8\x88\x80\x80\x80 \xe2\x82 end \x80"},
    };
    for (const ShownAnswer& c : cases) {
        SCOPED_TRACE(c.name);
        test::FormServer server;
        server.answer(200, answer(c.version, c.url, c.important));
        const std::string host = "127.0.0.1:" + std::to_string(server.port());
        const CheckRun run(host);
        ASSERT_TRUE(run.finished);
        EXPECT_EQ(run.state.ServerVersion, c.version);
        EXPECT_EQ(run.state.DownloadURL, c.url);
        ASSERT_EQ(run.boxes.size(), 1u);
        EXPECT_EQ(run.boxes[0].format, Qt::PlainText);
        EXPECT_EQ(run.boxes[0].text, QString::fromStdString(c.important));

        const NoticeRun notice(run.state, host);
        ASSERT_TRUE(notice.shown);
        EXPECT_EQ(notice.titleFormat, Qt::PlainText);
        EXPECT_EQ(notice.linkFormat, Qt::PlainText);
        EXPECT_EQ(notice.linkText,
                  QString::fromStdString("Click to download Tabulon " + c.version));
        ASSERT_EQ(notice.shell.opened.size(), 1u);
        EXPECT_TRUE(isWebAddress(notice.shell.opened[0])) << notice.shell.opened[0];
    }
}

TEST(HostileService, FieldsJustUnderTheSizeLimitAreShownClippedWithoutFreezing) {
    const std::string version(100000, '9');
    const std::string important(100000, 'W');
    test::FormServer server;
    server.answer(200, answer(version, "https://127.0.0.1/" + std::string(100000, 'u'), important));
    const std::string host = "127.0.0.1:" + std::to_string(server.port());
    const CheckRun run(host);
    ASSERT_TRUE(run.finished) << "after " << run.elapsedMs << " ms";
    EXPECT_EQ(run.state.ServerVersion, version) << "what the service sent is kept whole";
    ASSERT_EQ(run.boxes.size(), 1u);
    EXPECT_EQ(run.boxes[0].text,
              QString::fromStdString(important.substr(0, kMessageDisplayBytes) + "\u2026"));

    const NoticeRun notice(run.state, host);
    ASSERT_TRUE(notice.shown);
    EXPECT_EQ(notice.linkText,
              QString::fromStdString("Click to download Tabulon " +
                                     version.substr(0, kNoticeVersionBytes) + "\u2026"));
}

TEST(HostileService, OnlyAWebAddressIsEverOpened) {
    struct Address {
        std::string sent;
        bool opened; // false: the home page opens in its place
    };
    const Address cases[] = {
        {"file:///etc/passwd", false},
        {"FILE:///home", false},
        {"javascript:alert(document.cookie)", false},
        {"/usr/bin/xterm", false},
        {"//evil.example/setup", false},
        {" https://127.0.0.1/lead-blank", false},
        {"", false},
        {"https://127.0.0.1/download/", true},
        {"HTTP://127.0.0.1/download/", true},
    };
    for (const Address& c : cases) {
        SCOPED_TRACE(c.sent);
        test::FormServer server;
        server.answer(200, answer("9.9", c.sent, ""));
        const std::string host = "127.0.0.1:" + std::to_string(server.port());
        const CheckRun run(host);
        ASSERT_TRUE(run.finished);
        EXPECT_TRUE(run.state.UpdateAvailable);

        const NoticeRun notice(run.state, host);
        ASSERT_TRUE(notice.shown);
        const std::string expected = c.opened ? c.sent : homePageAddress(host);
        EXPECT_EQ(notice.shell.opened, std::vector<std::string>{expected});
    }
}

} // namespace
} // namespace tabulon
