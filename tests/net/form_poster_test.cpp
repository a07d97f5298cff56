// The poster the program uses, through its helper executable, against real loopback servers.
#include "helper_start.h"
#include "net/helper_form_poster.h"
#include "net/post_request.h"
#include "test_servers.h"
#include "tests/support/temp_folder.h"

#include <cerrno>
#include <chrono>
#include <future>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdexcept>
#include <sys/wait.h>

namespace tabulon {
namespace {

using test::FormServer;
using ::testing::HasSubstr;

// Ample for a loopback exchange including the start of a helper, so posts meant to succeed don't
// run into it.
constexpr std::int32_t kTimeoutMs = 5000;

using Clock = std::chrono::steady_clock;

// Measured on the steady clock, so a change of the system time can't upset the bounds checked
// below.
std::int64_t msSince(Clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

// One plain and one TLS server, and a client that trusts the TLS server's own certificate.
class FormPosterTest : public ::testing::Test {
protected:
    // Declared in order of need: the folder receives the certificate, which both the TLS server
    // and the poster then use.
    test::TempFolder m_folder;
    test::TestCertificate m_certificate = test::makeTestCertificate(m_folder.path());
    FormServer m_plain;
    FormServer m_secure{m_certificate};
    // Takes the path of the helper executable, fixed at build time, and the certificate file to
    // trust.
    HelperFormPoster m_poster{{TABULON_POST_HELPER, m_certificate.certificateFile.string()}};

    FormServer& serverFor(const std::string& scheme) {
        // Goes by length alone: five letters mean https, however they are capitalised.
        return scheme.size() == 5 ? m_secure : m_plain;
    }

    // Returns the message of a post that must fail; a post that succeeds marks the test failed.
    // Failures inside the helper have to reach this process as std::runtime_error with their text
    // kept.
    std::string failureOf(const std::function<void()>& post) {
        try {
            post();
        } catch (const std::runtime_error& failure) {
            return failure.what();
        }
        ADD_FAILURE() << "the post did not fail";
        return {};
    }
};

TEST_F(FormPosterTest, FieldsArriveIntactAfterFormDecoding) {
    // These lines also have to survive the way into the helper process, so they include non-ASCII
    // text, separators, spaces and an empty value.
    const std::vector<std::string> lines = {"cmd=check",
                                            "appname=BRELLAX - Tabulon",
                                            "special=a&b=c+d e",
                                            "local=Ünïcødé ✓ 日本",
                                            "url=http://x/?a=1&b=2",
                                            "guid="};
    for (const std::string scheme : {"http", "https"}) {
        FormServer& server = serverFor(scheme);
        server.answer(200, "OK");
        EXPECT_EQ(m_poster.post(server.address(scheme), lines, kTimeoutMs), "OK") << scheme;
        ASSERT_EQ(server.requests().size(), 1u) << scheme;
        const FormServer::Request request = server.requests().front();
        EXPECT_EQ(request.contentType, "application/x-www-form-urlencoded; charset=UTF-8");
        const std::multimap<std::string, std::string> expected = {{"cmd", "check"},
                                                                  {"appname", "BRELLAX - Tabulon"},
                                                                  {"special", "a&b=c+d e"},
                                                                  {"local", "Ünïcødé ✓ 日本"},
                                                                  {"url", "http://x/?a=1&b=2"},
                                                                  {"guid", ""}};
        EXPECT_EQ(request.fields, expected) << scheme;
        // The server's map is sorted; the body shows the lines' own order.
        EXPECT_THAT(request.body, ::testing::StartsWith("cmd=check&appname=BRELLAX+-+Tabulon&"));
    }
}

TEST_F(FormPosterTest, OnlyTheSecureClientAsksToCloseTheConnection) {
    for (const std::string scheme : {"http", "https"}) {
        FormServer& server = serverFor(scheme);
        m_poster.post(server.address(scheme), {"cmd=check"}, kTimeoutMs);
        ASSERT_EQ(server.requests().size(), 1u);
        const bool secure = scheme == "https";
        // Compares the presence of the header, so the plain client must send none at all.
        EXPECT_EQ(server.requests().front().hasConnectionHeader, secure) << scheme;
        if (secure) {
            EXPECT_EQ(server.requests().front().connectionHeader, "close");
        }
    }
}

// The rule differs by scheme: https returns the body with any status, while http turns 404 and 500
// into errors and still accepts 302. The status of a failed post must survive the trip back from
// the helper inside the message.
TEST_F(FormPosterTest, TheSecureClientReturnsAnyStatusBodyThePlainOneOnlySuccess) {
    const struct {
        const char* scheme;
        int status;
        const char* body;
        bool returned;
    } cases[] = {
        {"https", 500, "OK", true},   {"HTTPS", 500, "OK", true}, {"HtTpS", 404, "Gone", true},
        {"https", 200, "OK", true},   {"http", 500, "OK", false}, {"HTTP", 500, "OK", false},
        {"http", 404, "Gone", false}, {"http", 200, "OK", true},  {"Http", 302, "Moved", true},
    };
    for (const auto& c : cases) {
        const std::string scheme = c.scheme;
        FormServer& server = serverFor(scheme);
        server.answer(c.status, c.body);
        const std::string address = server.address(scheme);
        if (c.returned) {
            EXPECT_EQ(m_poster.post(address, {"cmd=check"}, kTimeoutMs), c.body) << address;
        } else {
            EXPECT_THAT(failureOf([&] { m_poster.post(address, {"cmd=check"}, kTimeoutMs); }),
                        HasSubstr(std::to_string(c.status)))
                << address;
        }
    }
}

// Two bounds are at work: kT for a server that stays silent, and 2 * kT for the whole attempt when
// bytes keep trickling in.
TEST_F(FormPosterTest, EachTimeOutEndsTheAttemptWhenItsBoundSays) {
    // Short enough to keep the test quick, long enough that the margins below can't mistake
    // one bound for the next.
    constexpr std::int32_t kT = 600;
    // Servers of their own, since each needs a different behaviour and must count exactly one
    // request.
    FormServer silentPlain;
    silentPlain.hang();
    FormServer silentSecure(m_certificate);
    silentSecure.hang();
    FormServer drippingPlain;
    // A piece every 150 ms never leaves a silence of 600 ms, so only the bound on the whole
    // attempt, 1200 ms, can end this post.
    drippingPlain.drip(std::chrono::milliseconds(kT / 4));
    FormServer drippingSecure(m_certificate);
    drippingSecure.drip(std::chrono::milliseconds(kT / 4));
    // Stands for a peer that lets the client connect but never reads or answers, so even a TLS
    // handshake gets nowhere.
    test::SilentListener listener;
    const std::string unread = "127.0.0.1:" + std::to_string(listener.port()) + "/php/check2.php";
    const struct {
        const char* what;
        std::string address;
        // Null for the two rows that use the listener, which records no requests.
        FormServer* server; // the one that must have had the request, if any
        std::int32_t boundMs;
        const char* message;
    } cases[] = {
        {"plain server silent after the request", silentPlain.address("http"), &silentPlain, kT,
         "No answer in time"},
        {"secure server silent after the request", silentSecure.address("https"), &silentSecure, kT,
         "No answer in time"},
        {"plain request never read", "http://" + unread, nullptr, kT, "No answer in time"},
        {"TLS handshake never answered", "https://" + unread, nullptr, kT, ""},
        {"plain answer dripped", drippingPlain.address("http"), &drippingPlain, 2 * kT,
         "No answer in time"},
        {"secure answer dripped", drippingSecure.address("https"), &drippingSecure, 2 * kT,
         "No answer in time"},
    };
    // Each post starts a helper process, and that time falls outside the bounds, so the upper
    // limit below allows for it.
    const std::int64_t startMs = test::helperStartMs();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto start = Clock::now();
        EXPECT_THAT(failureOf([&] { m_poster.post(c.address, {"cmd=check"}, kT); }),
                    HasSubstr(c.message));
        const auto elapsedMs = msSince(start);
        // 20 ms of slack for rounding and timers that fire slightly early.
        EXPECT_GE(elapsedMs, c.boundMs - 20);
        // The margin is 400 ms on top of the helper's start. A row bound to 600 ms must end before
        // 1000 plus the start, so one that ran to 1200 fails as long as starting takes no more
        // than 200 ms.
        EXPECT_LT(elapsedMs, c.boundMs + startMs + 2 * kT / 3);
        if (c.server != nullptr) {
            // One request per row: a time-out is not followed by another attempt.
            EXPECT_EQ(c.server->requests().size(), 1u);
        }
    }
}

// Here the type matters and not just the failure: a server that can't prove its identity must give
// UntrustedServerError, which callers can tell from an ordinary network error.
TEST_F(FormPosterTest, ARefusedCertificateOrHostNameIsAnUntrustedServer) {
    // Given no certificate file, so the test's own certificate is unknown to it.
    HelperFormPoster systemTrust({TABULON_POST_HELPER, {}});
    const std::string port = std::to_string(m_secure.port());
    const struct {
        const char* what;
        HelperFormPoster& poster;
        std::string address;
    } cases[] = {
        {"a certificate no authority of the system signed", systemTrust, m_secure.address("https")},
        {"a certificate for another name", m_poster,
         "https://localhost:" + port + "/php/check2.php"},
    };
    for (const auto& c : cases) {
        // In the second row the certificate is trusted, but the server is reached as localhost, so
        // the name alone causes the refusal.
        EXPECT_THROW(c.poster.post(c.address, {"cmd=check"}, kTimeoutMs), UntrustedServerError)
            << c.what;
    }
    // The form is not sent before the checks pass.
    EXPECT_TRUE(m_secure.requests().empty());
}

// The limit is inclusive: an answer of exactly kMaxAnswerBytes is returned whole, and one byte
// more is an error.
TEST_F(FormPosterTest, AnAnswerLargerThanOneMebibyteIsAnError) {
    const std::size_t limit = kMaxAnswerBytes;
    for (const std::string scheme : {"http", "https"}) {
        FormServer& server = serverFor(scheme);
        server.answer(200, std::string(limit, 'x'));
        EXPECT_EQ(m_poster.post(server.address(scheme), {"cmd=check"}, kTimeoutMs).size(), limit);
        server.answer(200, std::string(limit + 1, 'x'));
        EXPECT_THAT(failureOf([&] { m_poster.post(server.address(scheme), {}, kTimeoutMs); }),
                    HasSubstr("larger than 1 MiB"))
            << scheme;
    }
}

// The counterpart of the test above: a closed port, or a peer that speaks no TLS, presents no
// certificate that could be refused, so the error must be the ordinary one.
TEST_F(FormPosterTest, FailuresWhereNobodyAnsweredInTheMakersNameAreNotUntrusted) {
    const std::string closed =
        "://127.0.0.1:" + std::to_string(test::closedPort()) + "/php/check2.php";
    // The last address speaks https to the plain server, so a connection is made but its handshake
    // fails.
    for (const std::string& address :
         {"http" + closed, "https" + closed, m_plain.address("https")}) {
        try {
            m_poster.post(address, {"cmd=check"}, kTimeoutMs);
            ADD_FAILURE() << "the post did not fail: " << address;
        } catch (const UntrustedServerError& failure) {
            // This handler stands first so that an UntrustedServerError is told apart from a
            // std::runtime_error, which is the accepted outcome.
            ADD_FAILURE() << address << ": " << failure.what();
        } catch (const std::runtime_error&) {
        }
    }
}

// Every child the test started has been reaped: none runs on, none is left a zombie.
bool noChildLeft() {
    // waitpid gives 0 while a child still runs and a process id for one that had ended but was not
    // yet collected; only -1 with ECHILD means there is none. errno is read after the call, as &&
    // guarantees.
    return ::waitpid(-1, nullptr, WNOHANG) == -1 && errno == ECHILD;
}

// The helper used here doesn't end in time by itself, so the poster's own last bound has to act:
// twice the time-out, 200 ms, plus kStartMargin.
TEST(HelperFormPoster, AHelperStillRunningAtTheHardBoundIsKilled) {
    constexpr std::int32_t kT = 100;
    const auto bound = 2 * std::chrono::milliseconds(kT) + HelperFormPoster::kStartMargin;
    HelperFormPoster poster({TABULON_STUCK_HELPER, {}});
    const auto start = Clock::now();
    try {
        poster.post("http://127.0.0.1:1/php/check2.php", {"cmd=check"}, kT);
        ADD_FAILURE() << "the post did not fail";
    } catch (const std::runtime_error& failure) {
        // The same wording as a time-out reported by a working helper, so callers needn't tell the
        // two apart.
        EXPECT_THAT(failure.what(), HasSubstr("No answer in time"));
    }
    const auto elapsedMs = msSince(start);
    EXPECT_GE(elapsedMs, bound.count() - 20);
    // A second of slack for killing and collecting the helper on a busy machine.
    EXPECT_LT(elapsedMs, bound.count() + 1000);
    EXPECT_TRUE(noChildLeft());
}

TEST(HelperFormPoster, AMissingHelperFailsEveryPostNamingIt) {
    // The path doesn't exist, so starting the helper fails before any connection is tried.
    HelperFormPoster poster({"/no/such/folder/tabulon-post", {}});
    for (const char* scheme : {"http", "https"}) {
        try {
            poster.post(std::string(scheme) + "://127.0.0.1:1/", {"cmd=check"}, 1000);
            ADD_FAILURE() << "the post did not fail";
        } catch (const UntrustedServerError& failure) {
            // A broken installation says nothing about the server, so it must not be reported as
            // an untrusted one.
            ADD_FAILURE() << failure.what();
        } catch (const std::runtime_error& failure) {
            EXPECT_THAT(failure.what(), HasSubstr("/no/such/folder/tabulon-post"));
        }
    }
}

// stop() is called from this thread while another is blocked in post(): it must end that post,
// collect its helper and leave the poster refusing new work.
TEST(HelperFormPoster, StoppingAbandonsThePostUnderWayAndRefusesLaterOnes) {
    // The server and the poster are declared before the future, because the running post refers to
    // both. The future is destroyed first, and for std::async that waits for the thread to finish.
    FormServer server;
    server.hang();
    HelperFormPoster poster({TABULON_POST_HELPER, {}});
    // Far longer than the test may take: only stopping can end this post.
    constexpr std::int32_t kT = 60000;
    auto underWay = std::async(
        std::launch::async, [&] { return poster.post(server.address("http"), {"cmd=check"}, kT); });
    // Only once the request has arrived is the post really under way; stopping earlier could hit a
    // helper that is still starting.
    ASSERT_TRUE(server.waitForRequests(1, std::chrono::seconds(10)));

    const auto start = Clock::now();
    poster.stop();
    // By the time stop() returns the helper is gone.
    EXPECT_TRUE(noChildLeft());
    // Waits at most 15 seconds, far below the post's own limit. It has to be an ASSERT: get() on a
    // post that was not ended would block for the rest of that limit.
    ASSERT_EQ(underWay.wait_for(std::chrono::milliseconds(kT / 4)), std::future_status::ready);
    EXPECT_LT(msSince(start), kT / 4);
    // The abandoned post ends with an error rather than an empty answer, and get() rethrows it on
    // this thread.
    EXPECT_THROW(underWay.get(), std::runtime_error);

    EXPECT_THROW(poster.post(server.address("http"), {"cmd=check"}, kT), std::runtime_error);
    // Still the one request from before the stop: the refused post never reached the server.
    EXPECT_EQ(server.requests().size(), 1u);
}

} // namespace
} // namespace tabulon
