// The update check of a program that carries the maker's key, against the real service on
// 127.0.0.1: the program's check, its poster and helper, and its signature helper. What an
// attacker answers in the service's place comes from a server of the test that answers on the
// plain port with bytes it took from the real service.
#include "net/helper_form_poster.h"
#include "platform/wall_clock.h"
#include "service/http_service.h"
#include "tests/net/test_servers.h"
#include "tests/service/signing_keys.h"
#include "tests/support/fakes.h"
#include "tests/support/temp_folder.h"
#include "tests/update/check_fakes.h"
#include "update/check.h"
#include "update/helper_signature_verifier.h"

#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <sstream>

namespace tabulon::service {
namespace {

using tabulon::test::TempFolder;

constexpr std::int64_t kDay = 86400;
constexpr const char* kDownload = "https://www.brellax.example/download/";
constexpr const char* kForged = "https://downloads.attacker.example/tabulon-setup.exe";

std::vector<std::string> checkLines(const std::string& version) {
    return {"cmd=check",          "appname=BRELLAX - Tabulon",
            "version=" + version, "os=Debian GNU/Linux 12 (bookworm)",
            "local=en-US",        "guid={0b0c2f7e-8a1d-4c3e-9f00-5a6b7c8d9e0f}",
            "howmany=1"};
}

std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// One check of the program of version 3.3 as it runs in a build with `publicKey` (none: a build
// without a key), its signatures checked by the helper as the program has them checked, the
// registry and the machine in memory.
struct ProgramCheck {
    CheckState state;
    std::shared_ptr<tabulon::test::MemoryRegistry> registry =
        std::make_shared<tabulon::test::MemoryRegistry>();
    std::shared_ptr<tabulon::test::RecordingMessages> messages =
        std::make_shared<tabulon::test::RecordingMessages>();

    ProgramCheck(const std::string& webHost, const std::optional<std::string>& publicKey) {
        CheckServices services{
            registry, std::make_shared<tabulon::test::FakeSystemIdentity>(),
            std::make_shared<tabulon::test::FixedToday>("02.01.2026"),
            std::make_shared<HelperFormPoster>(HelperFormPoster::Options{TABULON_POST_HELPER, ""}),
            messages};
        if (publicKey) {
            services.signatures = std::make_shared<HelperSignatureVerifier>(
                HelperSignatureVerifier::Options{TABULON_SIGNATURE_HELPER, *publicKey});
            services.clock = std::make_shared<SystemWallClock>();
        }
        CheckNow(state, CheckInputs{"BRELLAX - Tabulon", "3.3", CheckAddress(webHost), 5000},
                 services);
    }
};

class SignedCheckTest : public ::testing::Test {
protected:
    SignedCheckTest() {
        config.store = "sqlite:" + (folder.path() / "service.db").string();
        config.checkFlush = std::chrono::milliseconds(10);
        store = openStore(config.store);
        store->setRelease(Release{"3.4", kDownload, "Version 3.4 fixes the scores.", "2026-12-16"});
    }

    // The service signing with `key` (none: unsigned), its clock `offset` seconds from ours.
    void start(const std::optional<tabulon::test::SigningKeys>& key, std::int64_t offset = 0) {
        config.signingKey = key ? key->privateKeyFile : std::filesystem::path();
        service = std::make_unique<HttpService>(*store, config,
                                                [offset] { return systemNow() + offset; });
    }
    std::string host() const { return "127.0.0.1:" + std::to_string(service->port()); }
    // What the service answers the program of `version`.
    std::string answerFor(const std::string& version) {
        return poster.post("http://" + host() + "/php/check2.php", checkLines(version), 5000);
    }

    TempFolder folder;
    tabulon::test::SigningKeys maker = tabulon::test::makeSigningKeys(folder.path(), "maker");
    tabulon::test::SigningKeys other = tabulon::test::makeSigningKeys(folder.path(), "other");
    ServiceConfig config;
    std::unique_ptr<Store> store;
    std::unique_ptr<HttpService> service;
    HelperFormPoster poster{HelperFormPoster::Options{TABULON_POST_HELPER, ""}};
};

// The secure attempt finds no TLS on the port; the plain one brings the signed answer.
TEST_F(SignedCheckTest, AGoodAnswerOverPlainHttpIsTaken) {
    start(maker);
    const ProgramCheck check(host(), maker.publicKey);

    EXPECT_FALSE(check.state.CheckFailed) << check.state.CheckErrorText;
    EXPECT_EQ(check.state.ServerVersion, "3.4");
    EXPECT_EQ(check.state.DownloadURL, kDownload);
    EXPECT_TRUE(check.state.UpdateAvailable);
    EXPECT_EQ(check.registry->value("CurrentVersion"), "3.4");
    ASSERT_EQ(check.messages->waitedWarnings.size(), 1u);
    EXPECT_EQ(check.messages->waitedWarnings.front().second, "Version 3.4 fixes the scores.");
}

TEST_F(SignedCheckTest, ABuildWithoutTheKeyTakesTheSignedAnswerAsBefore) {
    start(maker);
    const std::string signedAnswer = answerFor("3.3");
    EXPECT_NE(signedAnswer.find("\r\n<signature>"), std::string::npos) << signedAnswer;

    const ProgramCheck check(host(), std::nullopt);
    EXPECT_FALSE(check.state.CheckFailed) << check.state.CheckErrorText;
    EXPECT_EQ(check.state.ServerVersion, "3.4");
    EXPECT_EQ(check.state.DownloadURL, kDownload);
}

// Each answer reaches the program over plain http, where anyone who can answer on port 80 could
// have sent it. None of it may be used or shown.
TEST_F(SignedCheckTest, EveryAnswerThatIsNotSignedForThisVersionAndStillValidIsRefused) {
    const struct {
        const char* what;
        std::optional<tabulon::test::SigningKeys> serviceKey;
        std::int64_t serviceClock = 0;
        // What the attacker makes of the service's answer to the program of 3.3 and of 3.2; none:
        // the program reaches the service itself.
        std::function<std::string(const std::string&, const std::string&)> attacker;
    } cases[] = {
        {"tampered: another download address", maker, 0,
         [](const std::string& answer, const std::string&) {
             return replaced(answer, kDownload, kForged);
         }},
        {"expired", maker, -2 * kDay, nullptr},
        {"an older answer, for another requesting version, replayed", maker, 0,
         [](const std::string&, const std::string& forOlder) { return forOlder; }},
        {"unsigned", std::nullopt, 0, nullptr},
        {"signed with another key", other, 0, nullptr},
        {"cut short inside the signature line", maker, 0,
         [](const std::string& answer, const std::string&) {
             return answer.substr(0, answer.size() - 20);
         }},
        {"cut short before the signature line", maker, 0,
         [](const std::string& answer, const std::string&) {
             return answer.substr(0, answer.find("<signature>"));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        start(c.serviceKey, c.serviceClock);
        std::optional<tabulon::test::FormServer> attacker;
        std::string webHost = host();
        if (c.attacker) {
            attacker.emplace();
            attacker->answer(200, c.attacker(answerFor("3.3"), answerFor("3.2")));
            webHost = "127.0.0.1:" + std::to_string(attacker->port());
        }

        const ProgramCheck check(webHost, maker.publicKey);
        EXPECT_TRUE(check.state.CheckFailed);
        // As any invalid answer is logged; the plain answer cleared the secure attempt's entry.
        EXPECT_EQ(check.state.CheckErrorText, "INVALIDSERVERRESPONSE");
        EXPECT_FALSE(check.state.UpdateAvailable);
        EXPECT_TRUE(check.state.ServerVersion.empty());
        EXPECT_TRUE(check.state.DownloadURL.empty());
        EXPECT_EQ(check.registry->value("CurrentVersion"), "(missing)");
        EXPECT_EQ(check.registry->value("CurrentURL"), "(missing)");
        EXPECT_TRUE(check.messages->waitedWarnings.empty());
        service.reset();
    }
}

std::string fileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A service must never wait for a pass phrase on a terminal it doesn't have, nor print the key.
TEST_F(SignedCheckTest, AServiceWhoseKeyCannotBeUsedDoesNotStartAndNamesOnlyTheFile) {
    const tabulon::test::SigningKeys encrypted =
        tabulon::test::makeSigningKeys(folder.path(), "encrypted", "pass phrase");
    const std::filesystem::path certificate =
        tabulon::test::makeTestCertificate(folder.path()).certificateFile;
    for (const std::filesystem::path& file :
         {folder.path() / "missing.pem", certificate, encrypted.privateKeyFile}) {
        SCOPED_TRACE(file);
        config.signingKey = file;
        try {
            const HttpService refused(*store, config);
            ADD_FAILURE() << "it started";
        } catch (const std::runtime_error& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find(file.string()), std::string::npos) << message;
            std::istringstream lines(fileText(file));
            for (std::string line; std::getline(lines, line);) {
                EXPECT_TRUE(line.empty() || message.find(line) == std::string::npos) << message;
            }
        }
    }
    config.signingKey = maker.privateKeyFile;
    const HttpService started(*store, config);
    EXPECT_GT(started.port(), 0);
}

} // namespace
} // namespace tabulon::service
