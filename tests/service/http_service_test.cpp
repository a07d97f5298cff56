#include "feedback/feedback_request.h"
#include "net/helper_form_poster.h"
#include "protocol/check_answer.h"
#include "service/http_service.h"
#include "tests/net/test_servers.h"
#include "tests/service/gated_store.h"
#include "tests/service/raw_client.h"
#include "tests/support/temp_folder.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <future>
#include <gtest/gtest.h>
#include <httplib.h>
#include <sys/wait.h>
#include <thread>

namespace tabulon::service {
namespace {

using tabulon::test::TempFolder;

const std::vector<std::string> kCheckLines = {
    "cmd=check",   "appname=BRELLAX - Tabulon",
    "version=3.3", "os=Debian GNU/Linux 12 (bookworm) (Version 6.1, Build 0, 64-bit Edition)",
    "local=en-US", "guid={0b0c2f7e-8a1d-4c3e-9f00-5a6b7c8d9e0f}",
    "howmany=1"};
const FeedbackSender kSender{"BRELLAX - Tabulon", "3.3"};

struct AdminRun {
    int status = -1;
    std::string output;
};

// The admin command as a maker runs it.
AdminRun runAdmin(const std::string& arguments) {
    AdminRun run;
    FILE* pipe = popen((std::string(TABULON_SERVICE_ADMIN) + " " + arguments).c_str(), "r");
    if (pipe == nullptr) {
        return run;
    }
    std::array<char, 4096> buffer;
    std::size_t size = 0;
    while ((size = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
        run.output.append(buffer.data(), size);
    }
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// The service on 127.0.0.1 over SQLite in a folder of the test, reached through the program's
// own form poster.
class HttpServiceTest : public ::testing::Test {
protected:
    HttpServiceTest() {
        config.store = "sqlite:" + (folder.path() / "service.db").string();
        config.checkFlush = std::chrono::milliseconds(10);
    }

    void start() {
        store = openStore(config.store);
        service = std::make_unique<HttpService>(*store, config);
    }
    void stop() {
        service.reset();
        store.reset();
    }
    std::string address(const std::string& scheme, const std::string& path) const {
        return scheme + "://127.0.0.1:" + std::to_string(service->port()) + path;
    }
    std::string admin(const std::string& arguments) {
        const AdminRun run = runAdmin("--store " + config.store + " " + arguments);
        EXPECT_EQ(run.status, 0) << arguments;
        return run.output;
    }
    httplib::Result postRaw(const std::string& body,
                            const std::string& type = "application/x-www-form-urlencoded") {
        httplib::Client client("127.0.0.1", service->port());
        return client.Post("/php/feedback.php", body, type.c_str());
    }

    TempFolder folder;
    ServiceConfig config;
    std::unique_ptr<Store> store;
    std::unique_ptr<HttpService> service;
    HelperFormPoster poster{HelperFormPoster::Options{TABULON_POST_HELPER, ""}};
};

TEST_F(HttpServiceTest, AnswersTheUpdateCheckWithThePublishedRelease) {
    admin("set-release --version 3.4 --url https://www.brellax.example/download/ "
          "--important 'Please update: this version fixes the scores.'");
    start();

    const CheckAnswer answer =
        ReadCheckAnswer(poster.post(address("http", "/php/check2.php"), kCheckLines, 10000));
    EXPECT_FALSE(answer.beginsWithError);
    EXPECT_EQ(answer.result, "1");
    EXPECT_EQ(answer.version, "3.4");
    EXPECT_EQ(answer.url, "https://www.brellax.example/download/");
    EXPECT_EQ(answer.important, "Please update: this version fixes the scores.");

    stop();
    EXPECT_NE(admin("count").find("update checks 1\n"), std::string::npos);
}

TEST_F(HttpServiceTest, StoresFeedbackBeforeOkAndTheAdminCommandListsIt) {
    start();
    const std::string message =
        assembleFeedbackMessage(FeedbackMark::Like, "Great, thanks \xE2\x9C\x93\nsecond line");
    const std::string answer =
        poster.post(address("http", kFeedbackPath),
                    feedbackRequestLines(kSender, message, "a@b.org"), kFeedbackTimeoutMs);
    EXPECT_TRUE(isFeedbackDelivered(answer)) << answer;
    // "OK" came after the commit: the row is there for any reader at once.
    EXPECT_EQ(store->feedbackCount(), 1);

    const std::string listing = admin("list");
    EXPECT_NE(listing.find("127.0.0.1  BRELLAX - Tabulon 3.3  <a@b.org>\n"
                           "    I like it!\n"
                           "    Great, thanks \xE2\x9C\x93\n"
                           "    second line\n"),
              std::string::npos)
        << listing;
    EXPECT_NE(admin("export json")
                  .find("\"message\": \"I like it!\\rGreat, thanks \xE2\x9C\x93"
                        "\\r\\nsecond line\""),
              std::string::npos);
}

// Waits, bounded, until `get` answers with a body that holds every one of `lines`.
bool eventuallyHolds(const std::function<std::string()>& get,
                     const std::vector<std::string>& lines) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    for (;;) {
        const std::string body = get();
        if (std::all_of(lines.begin(), lines.end(), [&](const std::string& line) {
                return body.find(line + "\n") != std::string::npos;
            })) {
            return true;
        }
        if (std::chrono::steady_clock::now() > end) {
            ADD_FAILURE() << body;
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

TEST_F(HttpServiceTest, PrometheusSeesTheRequestsTheirTimesTheBatchesAndTheQueues) {
    start();
    poster.post(address("http", "/php/check2.php"), kCheckLines, 10000);
    poster.post(address("http", kFeedbackPath), feedbackRequestLines(kSender, "Great", ""),
                kFeedbackTimeoutMs);
    httplib::Client client("127.0.0.1", service->port());
    EXPECT_EQ(client.Get("/nowhere")->status, 404);

    const auto scrape = [&] {
        const httplib::Result answer = client.Get("/metrics");
        EXPECT_EQ(answer->status, 200);
        EXPECT_EQ(answer->get_header_value("Content-Type"),
                  "text/plain; version=0.0.4; charset=utf-8");
        return answer->body;
    };
    EXPECT_TRUE(eventuallyHolds(
        scrape,
        {R"(tabulon_http_requests_total{endpoint="check",status="200"} 1)",
         R"(tabulon_http_requests_total{endpoint="feedback",status="200"} 1)",
         R"(tabulon_http_requests_total{endpoint="other",status="404"} 1)",
         R"(tabulon_http_requests_total{endpoint="feedback",status="503"} 0)",
         R"(tabulon_http_request_duration_seconds_count{endpoint="check"} 1)",
         R"(tabulon_http_request_duration_seconds_bucket{endpoint="feedback",le="+Inf"} 1)",
         R"(tabulon_store_batch_rows_count{kind="feedback"} 1)",
         R"(tabulon_store_batch_rows_count{kind="checks"} 1)",
         R"(tabulon_queue_depth{queue="checks"} 0)", R"(tabulon_queue_depth{queue="feedback"} 0)",
         "tabulon_check_records_dropped_total 0"}));
    EXPECT_TRUE(eventuallyHolds(
        scrape, {R"(tabulon_http_requests_total{endpoint="metrics",status="200"} 1)"}))
        << "a scrape counts once answered";
}

TEST_F(HttpServiceTest, PrometheusSeesTheStoresFailuresAndTheirAnswers) {
    test::GatedStore gated(openStore(config.store));
    service = std::make_unique<HttpService>(gated, config);
    httplib::Client client("127.0.0.1", service->port());
    const auto scrape = [&] { return client.Get("/metrics")->body; };
    EXPECT_TRUE(
        eventuallyHolds(scrape, {R"(tabulon_store_errors_total{operation="add_feedback"} 0)"}))
        << "known before the first failure";

    gated.failWrites(true);
    EXPECT_THROW(poster.post(address("http", kFeedbackPath),
                             feedbackRequestLines(kSender, "Great", ""), kFeedbackTimeoutMs),
                 std::runtime_error);
    EXPECT_TRUE(eventuallyHolds(
        scrape, {R"(tabulon_store_errors_total{operation="add_feedback"} 1)",
                 R"(tabulon_http_requests_total{endpoint="feedback",status="503"} 1)"}));
    service.reset();
}

TEST_F(HttpServiceTest, HealthzAnswersWhileTheStoreIsThereAnd503WithoutIt) {
    start();
    httplib::Client client("127.0.0.1", service->port());
    const httplib::Result healthy = client.Get("/healthz");
    EXPECT_EQ(healthy->status, 200);
    EXPECT_EQ(healthy->body, "ok\n");

    const std::filesystem::path file = folder.path() / "service.db";
    std::filesystem::rename(file, folder.path() / "moved.db");
    EXPECT_EQ(client.Get("/healthz")->status, 503);
    std::filesystem::rename(folder.path() / "moved.db", file);
    EXPECT_EQ(client.Get("/healthz")->status, 200);
    EXPECT_EQ(client.Post("/healthz", "", "text/plain")->status, 404) << "GET only";
}

TEST_F(HttpServiceTest, AnUpdateCheckIsAnsweredWhileEveryWorkerWaitsOnTheStore) {
    admin("set-release --version 3.4 --url https://www.brellax.example/download/");
    config.threads = 1;
    test::GatedStore gated(openStore(config.store));
    service = std::make_unique<HttpService>(gated, config);
    gated.close();
    std::thread post([&] {
        poster.post(address("http", kFeedbackPath), feedbackRequestLines(kSender, "Great", ""),
                    kFeedbackTimeoutMs);
    });
    ASSERT_TRUE(gated.waitForWrites(1, std::chrono::seconds(20)));

    std::string answer;
    try {
        answer = poster.post(address("http", "/php/check2.php"), kCheckLines, 2000);
    } catch (const std::runtime_error& error) {
        ADD_FAILURE() << "no answer: " << error.what();
    }
    EXPECT_EQ(ReadCheckAnswer(answer).version, "3.4");
    gated.open();
    post.join();
    service.reset();
}

TEST_F(HttpServiceTest, AProgramPointedAtAPlainServiceDeliversOverItsPlainRetry) {
    start();
    const std::string answer =
        postFeedback(poster, "127.0.0.1:" + std::to_string(service->port()) + kFeedbackPath,
                     feedbackRequestLines(kSender, "Over plain HTTP", ""));
    EXPECT_TRUE(isFeedbackDelivered(answer)) << answer;
    EXPECT_EQ(store->feedbackCount(), 1);
}

TEST_F(HttpServiceTest, SpeaksTlsWithTheConfiguredCertificate) {
    const auto certificate = tabulon::test::makeTestCertificate(folder.path());
    config.tlsCertificate = certificate.certificateFile;
    config.tlsKey = certificate.keyFile;
    start();
    HelperFormPoster trusting(
        HelperFormPoster::Options{TABULON_POST_HELPER, certificate.certificateFile.string()});

    // The program's own send step: the secure attempt first, which succeeds.
    const std::string answer =
        postFeedback(trusting, "127.0.0.1:" + std::to_string(service->port()) + kFeedbackPath,
                     feedbackRequestLines(kSender, "Over TLS", ""));
    EXPECT_TRUE(isFeedbackDelivered(answer)) << answer;
    EXPECT_EQ(store->feedbackCount(), 1);
}

// The bytes on the wire, which the program's reader and every copy of the program in use expect.
TEST_F(HttpServiceTest, AnswersInTheExactBytesOfTheProtocol) {
    start();
    httplib::Client client("127.0.0.1", service->port());
    const auto post = [&client](const char* path, const char* body) {
        const auto result = client.Post(path, body, "application/x-www-form-urlencoded");
        EXPECT_TRUE(result) << path;
        return result ? std::pair(result->status, result->body) : std::pair(0, std::string());
    };
    EXPECT_EQ(post("/php/check2.php", "cmd=check&version=3.3"),
              std::pair(200, std::string("ERROR: no version is published\r\n")));
    EXPECT_EQ(post("/php/feedback.php", "cmd=feedback&feedback=hi"),
              std::pair(200, std::string("OK")));
    EXPECT_EQ(post("/php/feedback.php", "cmd=feedback&feedback=+"),
              std::pair(400, std::string("ERROR: the message is empty\r\n")));
    stop();

    admin("set-release --version 3.4 --url 'https://www.brellax.example/d/?a=1&b=2' "
          "--important 'Read this.' --date 2026-12-16");
    start();
    httplib::Client again("127.0.0.1", service->port());
    const auto answer =
        again.Post("/php/check2.php", "cmd=check&version=3.3", "application/x-www-form-urlencoded");
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 200);
    EXPECT_EQ(answer->get_header_value("Content-Type"), "text/plain; charset=UTF-8");
    EXPECT_EQ(answer->body, "<version>3.4</version>\r\n"
                            "<url>https://www.brellax.example/d/?a=1&b=2</url>\r\n"
                            "<date>2026-12-16</date>\r\n"
                            "<result>1</result>\r\n"
                            "<size></size>\r\n"
                            "<important>Read this.</important>\r\n");
}

TEST_F(HttpServiceTest, RefusesWhatIsOutOfBoundsAndStoresNothing) {
    config.limits.bodyBytes = 4096;
    start();
    const auto tooLarge = postRaw("cmd=feedback&feedback=" + std::string(5000, 'a'));
    ASSERT_TRUE(tooLarge);
    // Refused from its declared length, before the body is read.
    EXPECT_EQ(tooLarge->status, 413);
    EXPECT_NE(tooLarge->body, "OK");
    // Without a declared length, found on the way.
    tabulon::test::RawClient chunked(service->port());
    ASSERT_TRUE(chunked.send("POST /php/feedback.php HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                             "Content-Type: application/x-www-form-urlencoded\r\n"
                             "Transfer-Encoding: chunked\r\n\r\n"));
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(chunked.send("800\r\n" + std::string(0x800, 'a') + "\r\n"));
    }
    ASSERT_TRUE(chunked.send("0\r\n\r\n"));
    EXPECT_TRUE(chunked.readUntilClosed(std::chrono::seconds(20)).starts_with("HTTP/1.1 413"));

    const auto wrongType = postRaw("cmd=feedback&feedback=hi", "text/plain");
    ASSERT_TRUE(wrongType);
    EXPECT_EQ(wrongType->status, 415);

    const auto badText = postRaw("cmd=feedback&feedback=%C3%28");
    ASSERT_TRUE(badText);
    EXPECT_EQ(badText->status, 400);
    EXPECT_TRUE(badText->body.starts_with("ERROR"));

    // The program's plain client takes an error status as a failure: nothing is "delivered".
    EXPECT_THROW(poster.post(address("http", kFeedbackPath),
                             feedbackRequestLines(kSender, std::string(5000, 'b'), ""),
                             kFeedbackTimeoutMs),
                 std::runtime_error);
    EXPECT_EQ(store->feedbackCount(), 0);

    // An update check out of bounds gets an answer the program refuses.
    httplib::Client client("127.0.0.1", service->port());
    const auto check = client.Post("/php/check2.php", "cmd=check&version=%FF",
                                   "application/x-www-form-urlencoded");
    ASSERT_TRUE(check);
    EXPECT_TRUE(ReadCheckAnswer(check->body).beginsWithError);
}

// The program tells its user the message was sent on "OK": only a whole body may get it.
TEST_F(HttpServiceTest, StoresNoMessageCutOffBeforeItsDeclaredLength) {
    config.connections.requestSeconds = 1;
    start();
    const std::string whole = tabulon::test::formPost(
        kFeedbackPath, "cmd=feedback&feedback=" + std::string(1000 - 22, 'a'));
    const std::string part = whole.substr(0, whole.size() - 500);
    for (const bool halfClose : {true, false}) {
        tabulon::test::RawClient client(service->port());
        ASSERT_TRUE(client.send(part));
        if (halfClose) {
            client.closeWrite();
        }
        const std::string answer = client.readUntilClosed(std::chrono::seconds(20));
        EXPECT_EQ(answer.find("\r\n\r\nOK"), std::string::npos)
            << (halfClose ? "half-closed: " : "stalled: ") << answer;
    }
    EXPECT_EQ(store->feedbackCount(), 0);

    // The longest message the program sends, far larger than a connection's buffer, comes whole.
    std::string longest;
    while (longest.size() < 3 * 10000) {
        longest += "\xE2\x9C\x93";
    }
    EXPECT_TRUE(isFeedbackDelivered(poster.post(address("http", kFeedbackPath),
                                                feedbackRequestLines(kSender, longest, ""),
                                                kFeedbackTimeoutMs)));
    EXPECT_EQ(store->feedbackCount(), 1);
}

// A time-out that restarts with every byte would keep this connection for as long as it trickles.
TEST_F(HttpServiceTest, EndsARequestThatTricklesInPastItsTime) {
    config.connections.requestSeconds = 1;
    start();
    tabulon::test::RawClient client(service->port());
    ASSERT_TRUE(client.send("POST /php/check2.php HTTP/1.1\r\nX-Slow: "));
    const auto bound = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (client.connected() && std::chrono::steady_clock::now() < bound) {
        client.send("a");
        client.closedWithin(std::chrono::milliseconds(200));
    }
    EXPECT_FALSE(client.connected());
}

TEST_F(HttpServiceTest, EndsAKeptAliveConnectionAfterItsRequests) {
    config.connections.requestsPerConnection = 3;
    start();
    const std::string check = "POST /php/check2.php HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                              "Content-Type: application/x-www-form-urlencoded\r\n"
                              "Content-Length: 21\r\n\r\ncmd=check&version=3.3";
    tabulon::test::RawClient client(service->port());
    ASSERT_TRUE(client.send(check + check + check + check));
    const std::string answers = client.readUntilClosed(std::chrono::seconds(20));
    EXPECT_FALSE(client.connected()) << "the connection is still open";
    std::size_t count = 0;
    for (std::size_t at = answers.find("HTTP/1.1 200"); at != std::string::npos;
         at = answers.find("HTTP/1.1 200", at + 1)) {
        ++count;
    }
    EXPECT_EQ(count, 3u) << answers;
}

TEST_F(HttpServiceTest, AnswersAMachinePastItsDailyLimitPolitely) {
    config.feedbackPerDay = 2;
    start();
    const auto lines = feedbackRequestLines(kSender, "again", "");
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(isFeedbackDelivered(
            poster.post(address("http", kFeedbackPath), lines, kFeedbackTimeoutMs)));
    }
    const auto limited = postRaw("cmd=feedback&feedback=third");
    ASSERT_TRUE(limited);
    EXPECT_EQ(limited->status, 429);
    EXPECT_EQ(limited->get_header_value("Retry-After"), "3600");
    EXPECT_TRUE(limited->body.starts_with("Thank you!")) << limited->body;
    EXPECT_FALSE(isFeedbackDelivered(limited->body));
    EXPECT_EQ(store->feedbackCount(), 2);
}

// One worker, held by a post whose batch waits on the store: nothing else may wait behind it.
TEST_F(HttpServiceTest, AStuckStoreHoldsUpNoUpdateCheck) {
    config.threads = 1;
    config.feedbackDeadline = std::chrono::seconds(60);
    test::GatedStore gated(openStore(config.store));
    gated.close();
    HttpService stuck(gated, config);
    tabulon::test::RawClient held(stuck.port());
    ASSERT_TRUE(held.send(tabulon::test::formPost(kFeedbackPath, "cmd=feedback&feedback=held")));
    ASSERT_TRUE(gated.waitForWrites(1, std::chrono::seconds(20)));

    auto checking = std::async(std::launch::async, [&] {
        httplib::Client client("127.0.0.1", stuck.port());
        client.set_read_timeout(std::chrono::seconds(20));
        const auto answer = client.Post("/php/check2.php", "cmd=check&version=3.3",
                                        "application/x-www-form-urlencoded");
        return answer ? answer->status : 0;
    });
    const bool answered = checking.wait_for(std::chrono::seconds(20)) == std::future_status::ready;
    gated.open();
    ASSERT_TRUE(answered) << "the check waited for the store";
    EXPECT_EQ(checking.get(), 200);
    EXPECT_NE(held.readUntilClosed(std::chrono::seconds(20)).find("\r\n\r\nOK"), std::string::npos);
}

TEST_F(HttpServiceTest, APostTheStoreHoldsUpGets503AtItsDeadline) {
    config.feedbackDeadline = std::chrono::milliseconds(200);
    test::GatedStore gated(openStore(config.store));
    gated.close();
    HttpService stuck(gated, config);
    auto posting = std::async(std::launch::async, [&] {
        httplib::Client client("127.0.0.1", stuck.port());
        client.set_read_timeout(std::chrono::seconds(20));
        const auto answer = client.Post(kFeedbackPath, "cmd=feedback&feedback=late",
                                        "application/x-www-form-urlencoded");
        return answer ? std::pair(answer->status, answer->body) : std::pair(0, std::string());
    });
    const bool answered = posting.wait_for(std::chrono::seconds(20)) == std::future_status::ready;
    gated.open();
    ASSERT_TRUE(answered) << "the post waited for the store";
    const auto [status, body] = posting.get();
    EXPECT_EQ(status, 503);
    EXPECT_TRUE(body.starts_with("ERROR")) << body;
}

// Behind a proxy on this machine, the client is the entry the proxy added last; the daily limit
// counts an IPv6 client by its /64.
TEST_F(HttpServiceTest, TheDailyLimitCountsTheClientThatTheProxyNames) {
    config.feedbackPerDay = 2;
    config.trustedProxies.assign(loopbackRanges().begin(), loopbackRanges().end());
    start();
    httplib::Client client("127.0.0.1", service->port());
    const auto postAs = [&](std::initializer_list<const char*> forwardedFor) {
        httplib::Headers lines;
        for (const char* line : forwardedFor) {
            lines.emplace("X-Forwarded-For", line);
        }
        const auto answer = client.Post(kFeedbackPath, lines, "cmd=feedback&feedback=hi",
                                        "application/x-www-form-urlencoded");
        return answer ? answer->status : 0;
    };
    // Whatever the client writes itself comes first, in its own line or the proxy's.
    EXPECT_EQ(postAs({"198.51.100.1", "2001:db8:1:2::1"}), 200);
    EXPECT_EQ(postAs({"198.51.100.2, 2001:db8:1:2::2"}), 200);
    EXPECT_EQ(postAs({"198.51.100.3", "2001:db8:1:2:ffff::3"}), 429);
    EXPECT_EQ(postAs({"2001:db8:1:3::1"}), 200);
    // Not an address, so nobody can say who posted: refused, and that post alone.
    EXPECT_EQ(postAs({"203.0.113.9, \xFF\xFE"}), 400);
    EXPECT_EQ(postAs({"203.0.113.9"}), 200);
    EXPECT_EQ(store->feedbackCount(), 4);
    EXPECT_NE(admin("export json").find("\"machine\": \"2001:db8:1:2::/64\""), std::string::npos);
}

TEST_F(HttpServiceTest, ARestartKeepsEverything) {
    admin("set-release --version 3.4 --url https://www.brellax.example/d/");
    start();
    poster.post(address("http", "/php/check2.php"), kCheckLines, 10000);
    EXPECT_TRUE(isFeedbackDelivered(poster.post(address("http", kFeedbackPath),
                                                feedbackRequestLines(kSender, "kept", ""),
                                                kFeedbackTimeoutMs)));
    stop();

    start();
    EXPECT_EQ(ReadCheckAnswer(poster.post(address("http", "/php/check2.php"), kCheckLines, 10000))
                  .version,
              "3.4");
    stop();
    EXPECT_NE(admin("list").find("    kept\n"), std::string::npos);
    EXPECT_NE(admin("count").find("feedback 1\nupdate checks 2\n"), std::string::npos);
}

} // namespace
} // namespace tabulon::service
