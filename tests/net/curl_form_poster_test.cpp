/*
 * Posts forms with CurlFormPoster to real loopback servers, one plain and one TLS, and checks both
 * ends of the exchange. The fixture makes a certificate, gives it to the TLS server and has the
 * poster trust it. A test picks the server by scheme, scripts its answer, posts, and then compares
 * the returned text or the error with the request the server recorded. Failures arrive as
 * std::runtime_error, whose message failureOf hands back for matching.
 */
#include "net/curl_form_poster.h"
#include "test_servers.h"
#include "tests/support/temp_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdexcept>

namespace tabulon {
namespace {

using test::FormServer;
using ::testing::HasSubstr;

// Ample for a loopback exchange, so posts meant to succeed don't run into it; the test of the
// time-out passes a shorter one.
constexpr std::int32_t kTimeoutMs = 5000;

// One plain and one TLS server, and a client that trusts the TLS server's own certificate.
class CurlFormPosterTest : public ::testing::Test {
protected:
    // Declared in order of need: the certificate is written into the folder, and the TLS server
    // and the poster both take the certificate.
    test::TempFolder m_folder;
    test::TestCertificate m_certificate = test::makeTestCertificate(m_folder.path());
    FormServer m_plain;
    FormServer m_secure{m_certificate};
    CurlFormPoster m_poster{{m_certificate.certificateFile.string()}};

    FormServer& serverFor(const std::string& scheme) {
        // Goes by length alone, five letters for https and four for http, so mixed spellings such
        // as "HtTpS" find the right server without a case-insensitive comparison.
        return scheme.size() == 5 ? m_secure : m_plain;
    }

    // Runs a post that must fail and returns its message. A post that succeeds marks the test
    // failed and gives an empty text.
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

TEST_F(CurlFormPosterTest, FieldsArriveIntactAfterFormDecoding) {
    // The values hold what a careless encoder would break: the separators & and =, a literal +,
    // spaces, non-ASCII text, a second = and an empty value.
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
        // The fields as the server decoded them, so encoding and decoding together must give back
        // the lines. The first = splits a line, which keeps "a&b=c+d e" whole.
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

// The plain client must send no Connection header at all, not merely a different value.
TEST_F(CurlFormPosterTest, OnlyTheSecureClientAsksToCloseTheConnection) {
    for (const std::string scheme : {"http", "https"}) {
        FormServer& server = serverFor(scheme);
        m_poster.post(server.address(scheme), {"cmd=check"}, kTimeoutMs);
        ASSERT_EQ(server.requests().size(), 1u);
        const bool secure = scheme == "https";
        EXPECT_EQ(server.requests().front().hasConnectionHeader, secure) << scheme;
        if (secure) {
            EXPECT_EQ(server.requests().front().connectionHeader, "close");
        }
    }
}

// Over https the body comes back whatever the status. Over http 404 and 500 are errors, while 302
// still counts as success and its body is returned as it stands. The mixed-case schemes check that
// the choice between the two ignores case.
TEST_F(CurlFormPosterTest, TheSecureClientReturnsAnyStatusBodyThePlainOneOnlySuccess) {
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
            // The message must name the status, such as 500, so that the user can tell why the
            // post failed.
            EXPECT_THAT(failureOf([&] { m_poster.post(address, {"cmd=check"}, kTimeoutMs); }),
                        HasSubstr(std::to_string(c.status)))
                << address;
        }
    }
}

TEST_F(CurlFormPosterTest, AServerThatNeverAnswersEndsInAnErrorAfterTheTimeOut) {
    for (const std::string scheme : {"http", "https"}) {
        FormServer& server = serverFor(scheme);
        server.hang();
        // A half-second limit, so that both schemes together cost the test about one second.
        EXPECT_THAT(failureOf([&] { m_poster.post(server.address(scheme), {"cmd=check"}, 500); }),
                    HasSubstr("No answer in time"))
            << scheme;
        // The server did receive the request, and only once: a time-out doesn't lead to a second
        // attempt.
        EXPECT_EQ(server.requests().size(), 1u) << scheme;
    }
}

TEST_F(CurlFormPosterTest, TheSecureClientChecksTheCertificateAndTheHostName) {
    // Made without a certificate file, so it doesn't know the test's own certificate.
    CurlFormPoster systemTrust;
    const std::string port = std::to_string(m_secure.port());
    const struct {
        const char* what;
        // A reference, so each row uses an existing poster instead of building one.
        CurlFormPoster& poster;
        std::string address;
    } cases[] = {
        {"a certificate no authority of the system signed", systemTrust, m_secure.address("https")},
        {"a certificate for another name", m_poster,
         "https://localhost:" + port + "/php/check2.php"},
    };
    for (const auto& c : cases) {
        // The second row reaches the same server as localhost. This poster trusts the certificate,
        // so only the check of the host name can refuse it.
        EXPECT_THROW(c.poster.post(c.address, {"cmd=check"}, kTimeoutMs), std::runtime_error)
            << c.what;
    }
    // Both refusals come before the form is sent, so no field reaches a server that failed the
    // check.
    EXPECT_TRUE(m_secure.requests().empty());
}

// The limit itself is still allowed: 1048576 bytes come back whole, and one byte more is an error
// rather than a shortened answer.
TEST_F(CurlFormPosterTest, AnAnswerLargerThanOneMebibyteIsAnError) {
    const std::size_t limit = CurlFormPoster::kMaxAnswerBytes;
    for (const std::string scheme : {"http", "https"}) {
        FormServer& server = serverFor(scheme);
        server.answer(200, std::string(limit, 'x'));
        EXPECT_EQ(m_poster.post(server.address(scheme), {"cmd=check"}, kTimeoutMs).size(), limit);
        server.answer(200, std::string(limit + 1, 'x'));
        // An empty list of lines is a valid post here; the failure comes from the size of the
        // answer alone.
        EXPECT_THAT(failureOf([&] { m_poster.post(server.address(scheme), {}, kTimeoutMs); }),
                    HasSubstr("larger than 1 MiB"))
            << scheme;
    }
}

TEST_F(CurlFormPosterTest, NoServerAtAllIsAnError) {
    for (const std::string scheme : {"http", "https"}) {
        const std::string address =
            scheme + "://127.0.0.1:" + std::to_string(test::closedPort()) + "/php/check2.php";
        // Only the type of the error is checked, as the wording of a refused connection is left
        // open.
        EXPECT_THROW(m_poster.post(address, {"cmd=check"}, kTimeoutMs), std::runtime_error)
            << address;
    }
}

} // namespace
} // namespace tabulon
