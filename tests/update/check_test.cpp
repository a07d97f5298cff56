/*
 * Runs the update check from start to end over fakes and checks what it sent, stored and reported.
 * A run first counts itself in the registry, then decides from the ShowUpdate value and the day's
 * request count whether to ask the service. It posts over HTTPS, with a plain HTTP attempt after
 * some failures, and a valid answer is stored before the notice is decided. Errors gather as text
 * in the state, where an earlier entry can keep a good answer from being used. A separate test
 * covers that error log alone.
 */
#include "check_fakes.h"
#include "tests/support/fakes.h"
#include "update/check.h"
#include "update/scramble.h"

#include <functional>
#include <gtest/gtest.h>
#include <optional>

namespace tabulon {
namespace {

using Reply = test::ScriptedFormPoster::Reply;
using test::ScriptedFormPoster;

// Stored dates are compared with this as text, so the same day written in another format counts as
// a new day.
constexpr const char* kToday = "02/01/2026";
constexpr const char* kDownload = "https://www.brellax.example/download/tabulon-setup.exe";

// The service's answer: the fields on lines 1, 2, 4 and 6, other lines as the service fills them.
std::string serviceAnswer(const std::string& version, const std::string& url = kDownload,
                          const std::string& result = "1", const std::string& important = "") {
    return "<version>" + version + "</version>\r\n<url>" + url +
           "</url>\r\n<date>2026-01-02</date>\r\n<result>" + result +
           "</result>\r\n<size>4521</size>\r\n<important>" + important + "</important>\r\n";
}

// One run of the check over fakes: the registry, the machine, today's date, the service and
// the message box.
struct CheckRun {
    // The collaborators are shared so that a test can prepare them before run() and inspect them
    // afterwards, while the check holds its own pointers to them.
    std::shared_ptr<test::MemoryRegistry> registry = std::make_shared<test::MemoryRegistry>();
    std::shared_ptr<test::FakeSystemIdentity> system = std::make_shared<test::FakeSystemIdentity>();
    std::shared_ptr<test::FixedToday> today = std::make_shared<test::FixedToday>(kToday);
    std::shared_ptr<ScriptedFormPoster> poster = std::make_shared<ScriptedFormPoster>();
    std::shared_ptr<test::RecordingMessages> messages = std::make_shared<test::RecordingMessages>();
    CheckState state;
    CheckInputs inputs{"BRELLAX - Tabulon", "3.3", "www.brellax.example/php/check2.php", 10000};

    // Replies are used up in order, one for each post, so a test of the second attempt needs two
    // of them.
    explicit CheckRun(std::vector<Reply> replies = {}) {
        poster = std::make_shared<ScriptedFormPoster>(std::move(replies));
    }
    void run() { CheckNow(state, inputs, {registry, system, today, poster, messages}); }
    bool finished() const { return state.CheckFinished.load(); }
    std::string stored(const std::string& name) const { return registry->value(name); }
};

TEST(CheckNow, FirstRunCountsSendsTheRequestAndFindsTheNewVersion) {
    CheckRun check({ScriptedFormPoster::answer(serviceAnswer("3.4"))});
    check.run();

    ASSERT_EQ(check.poster->posts.size(), 1u);
    const auto& post = check.poster->posts.front();
    EXPECT_EQ(post.address, "https://www.brellax.example/php/check2.php");
    EXPECT_EQ(post.timeoutMs, 10000);
    // The order of the lines is part of the request. Other tests rely on it too, taking the
    // identifier from index 5 and the run counter from the end.
    EXPECT_EQ(post.lines,
              (std::vector<std::string>{"cmd=check", "appname=BRELLAX - Tabulon", "version=3.3",
                                        "os=" + check.system->os, "local=en-US",
                                        "guid=" + check.system->guid, "howmany=1"}));
    EXPECT_EQ(check.stored("HowMany"), "1");
    EXPECT_EQ(check.stored("InstalledVersion"), "3.3");
    EXPECT_EQ(check.stored("LastUpdateCheck"), kToday);
    EXPECT_EQ(check.stored("LastUpdateCheckCount"), "1");
    EXPECT_EQ(check.stored("CurrentVersion"), "3.4");
    // The registry holds the address scrambled, while the state below holds it as plain text.
    EXPECT_EQ(check.stored("CurrentURL"), ScrambleText(kDownload));
    // A missing setting acts as 1 but is not written back, so the registry still shows that nobody
    // has chosen a value.
    EXPECT_EQ(check.stored("ShowUpdate"), "(missing)");

    EXPECT_TRUE(check.finished());
    EXPECT_TRUE(check.state.UpdateAvailable);
    EXPECT_EQ(check.state.ServerVersion, "3.4");
    EXPECT_EQ(check.state.DownloadURL, kDownload);
    EXPECT_EQ(check.state.ShowUpdateValue, 1);
    EXPECT_NE(check.state.UpdateStore, nullptr);
    EXPECT_EQ(check.state.CheckErrorText, "");
    EXPECT_TRUE(check.messages->waitedWarnings.empty());
}

TEST(CheckNow, AtMostFiveRequestsADayAndTheNoticeOnlyOnTheFirstThree) {
    const struct {
        const char* what;
        const char* lastDate;
        const char* count;
        bool sent;
        const char* countAfter;
        bool available;
    } cases[] = {
        {"first of a new day", "01/01/2026", "5", true, "1", true},
        {"second", kToday, "1", true, "2", true},
        {"third", kToday, "2", true, "3", true},
        {"fourth", kToday, "3", true, "4", false},
        {"fifth", kToday, "4", true, "5", false},
        {"sixth", kToday, "5", false, "5", false},
        {"after a change of the date format", "2026-01-02", "5", true, "1", true},
        {"a count that is not a number", kToday, "many", true, "1", true},
    };
    // A request raises the day's count before the notice is decided. A stored 2 becomes 3 and
    // still gives a notice, 3 becomes 4 and gives none, and at 5 nothing is sent. Another date or
    // an unreadable number starts again at 1.
    for (const auto& c : cases) {
        CheckRun check({ScriptedFormPoster::answer(serviceAnswer("3.4"))});
        check.registry->values = {{"LastUpdateCheck", c.lastDate},
                                  {"LastUpdateCheckCount", c.count},
                                  {"InstalledVersion", "3.3"},
                                  {"HowMany", "6"}};
        check.run();
        EXPECT_EQ(check.poster->posts.size(), c.sent ? 1u : 0u) << c.what;
        EXPECT_EQ(check.stored("LastUpdateCheck"), c.sent ? kToday : c.lastDate) << c.what;
        EXPECT_EQ(check.stored("LastUpdateCheckCount"), c.countAfter) << c.what;
        // The fourth and fifth requests give no notice, but their answers are stored all the same.
        EXPECT_EQ(check.stored("CurrentVersion"), c.sent ? "3.4" : "(missing)") << c.what;
        EXPECT_EQ(check.state.UpdateAvailable, c.available) << c.what;
        // The run counter is separate from the daily limit: it goes from 6 to 7 even in the case
        // where no request is sent.
        EXPECT_EQ(check.stored("HowMany"), "7") << c.what;
        EXPECT_TRUE(check.finished()) << c.what;
    }
}

TEST(CheckNow, ShowUpdateZeroSendsNothingAndOtherValuesOnlyBlockTheNotice) {
    const struct {
        const char* what;
        std::optional<std::string> stored;
        bool unreadable;
        std::int32_t value;
        bool sent;
        bool available;
    } cases[] = {
        {"missing", std::nullopt, false, 1, true, true},
        {"on", "1", false, 1, true, true},
        {"off", "0", false, 0, false, false},
        {"2", "2", false, 2, true, false},
        {"not a number", "yes", false, 1, true, true},
        {"unreadable", "1", true, 1, true, true},
    };
    // Zero stops the request and 2 stops just the notice. A value that is missing, not a number or
    // cannot be read falls back to 1, so a damaged setting does not turn the check off.
    for (const auto& c : cases) {
        CheckRun check({ScriptedFormPoster::answer(serviceAnswer("3.4"))});
        if (c.stored) {
            check.registry->values["ShowUpdate"] = *c.stored;
        }
        if (c.unreadable) {
            check.registry->unreadable.insert("ShowUpdate");
        }
        check.run();
        EXPECT_EQ(check.state.ShowUpdateValue, c.value) << c.what;
        EXPECT_EQ(check.poster->posts.size(), c.sent ? 1u : 0u) << c.what;
        // With the check switched off the day's request is not counted either, so the date stays
        // unset.
        EXPECT_EQ(check.stored("LastUpdateCheck"), c.sent ? kToday : "(missing)") << c.what;
        EXPECT_EQ(check.state.UpdateAvailable, c.available) << c.what;
        // The run is counted either way.
        EXPECT_EQ(check.stored("HowMany"), "1") << c.what;
        EXPECT_EQ(check.stored("InstalledVersion"), "3.3") << c.what;
        EXPECT_TRUE(check.finished()) << c.what;
    }
}

TEST(CheckNow, TheRunCounterRestartsForANewVersionAndFromNonsense) {
    const struct {
        const char* what;
        std::optional<std::string> installed;
        std::optional<std::string> howMany;
        const char* after;
    } cases[] = {
        {"same version", "3.3", "7", "8"},
        {"a new version", "3.2", "7", "1"},
        {"negative", "3.3", "-5", "1"},
        {"not a number", "3.3", "lots", "1"},
        {"nothing stored", std::nullopt, std::nullopt, "1"},
        {"at the largest count", "3.3", "2147483647", "2147483647"},
    };
    // The counter belongs to one installed version: 7 runs under 3.2 become 1 under 3.3. Negative
    // or unreadable counts also restart at 1. The largest 32-bit value stays where it is instead
    // of overflowing.
    for (const auto& c : cases) {
        CheckRun check({ScriptedFormPoster::answer(serviceAnswer("3.3"))});
        if (c.installed) {
            check.registry->values["InstalledVersion"] = *c.installed;
        }
        if (c.howMany) {
            check.registry->values["HowMany"] = *c.howMany;
        }
        check.run();
        EXPECT_EQ(check.stored("HowMany"), c.after) << c.what;
        EXPECT_EQ(check.stored("InstalledVersion"), "3.3") << c.what;
        ASSERT_EQ(check.poster->posts.size(), 1u) << c.what;
        // The request carries the new count, so the run must be counted before the lines are put
        // together.
        EXPECT_EQ(check.poster->posts.front().lines.back(), std::string("howmany=") + c.after)
            << c.what;
    }
}

TEST(CheckNow, AnyOtherNumericVersionCountsAsAnUpdate) {
    const struct {
        const char* running;
        const char* announced;
        bool available;
    } cases[] = {
        {"3.3", "3.3", false},
        {"1.2", "1.2.3", true},
        {"1.2", "1.2b", false},
        {"1.2", "", false},
        {"1.0", "0.9", true},
        {"3.3", "10.0", true},
        {"3.3", "3..4", true},
        {"3.3", "v3.4", false},
        // Without its points the version must read as a signed 32-bit whole number.
        {"3.3", "2147483647", true},
        {"3.3", "2147483648", false},
        {"3.3", "2.147.483.647", true},
        {"3.3", "21474836.48", false},
        {"3.3", "-2147483648", true},
        {"3.3", "-2147483649", false},
        {"3.3", "99999999999999999999", false},
        {"3.3", "+3.4", true},
        {"3.3", "-3.4", true},
        {"3.3", "+-3.4", false},
        {"3.3", "+", false},
        {"3.3", "-.", false},
        {"3.3", ".", false},
        {"3.3", " 3.4", true},
        {"3.3", "  -3.4", true},
        {"3.3", "3.4 ", false},
        {"3.3", "3. 4", false},
        {"3.3", "- 3.4", false},
        {"3.3", " ", false},
        {"3.3", "\t3.4", false},
        {"3.3", "$34", false},
        {"3.3", "0x34", false},
    };
    // The test is for a different version, not a higher one: 0.9 counts as an update for 1.0.
    // Points are dropped before the number is read, so "3..4" reads as 34 and "21474836.48" as
    // 2147483648, one too large. Leading spaces and a single sign are accepted; a tab, a trailing
    // space or a space after the sign is not.
    for (const auto& c : cases) {
        CheckRun check({ScriptedFormPoster::answer(serviceAnswer(c.announced))});
        check.inputs.AppVersionText = c.running;
        check.run();
        EXPECT_EQ(check.state.UpdateAvailable, c.available)
            << c.announced << " against " << c.running;
        // The announced text is stored as it came, even when it is empty or does not count as an
        // update.
        EXPECT_EQ(check.stored("CurrentVersion"), c.announced);
    }
}

TEST(CheckNow, AnInvalidAnswerIsNeitherUsedNorStored) {
    const struct {
        const char* what;
        std::string answer;
    } cases[] = {
        {"ERROR", "ERROR: unknown application"},
        {"ERRORS", "ERRORS" + serviceAnswer("3.4")},
        {"result 2", serviceAnswer("3.4", kDownload, "2")},
        {"no result", serviceAnswer("3.4", kDownload, "")},
        {"three lines", "<version>3.4</version>\r\n<url>x</url>\r\n<date>d</date>\r\n"},
        {"text after the result tag", "<version>3.4</version>\n\n\n<result>1</result> \n"},
        {"an upper-case result tag", "<version>3.4</version>\n\n\n<RESULT>1</RESULT>\n"},
        {"empty", ""},
    };
    // A result other than 0 or 1 is refused, as is an answer that begins with ERROR in capitals,
    // even when complete fields follow. The result line must end right at its closing tag, in
    // lower case: the single space after it in one case is enough to refuse the answer.
    for (const auto& c : cases) {
        CheckRun check({ScriptedFormPoster::answer(c.answer)});
        // An older version is stored beforehand to show that a refused answer leaves it alone.
        check.registry->values["CurrentVersion"] = "3.0";
        check.run();
        EXPECT_EQ(check.state.CheckErrorText, "INVALIDSERVERRESPONSE") << c.what;
        EXPECT_EQ(check.stored("CurrentVersion"), "3.0") << c.what;
        EXPECT_EQ(check.stored("CurrentURL"), "(missing)") << c.what;
        EXPECT_EQ(check.state.ServerVersion, "") << c.what;
        EXPECT_FALSE(check.state.UpdateAvailable) << c.what;
        EXPECT_TRUE(check.finished()) << c.what;
    }
}

TEST(CheckNow, ValidAnswersAreStoredEvenWithoutANotice) {
    const struct {
        const char* what;
        std::string answer;
        const char* version;
        const char* url;
        bool available;
    } cases[] = {
        {"result 0", serviceAnswer("3.4", kDownload, "0"), "3.4", kDownload, true},
        {"lines ending in line feeds", "<version>3.4</version>\n<url>u</url>\n\n<result>1</result>",
         "3.4", "u", true},
        {"lines ending in carriage returns", "<version>3.4</version>\r\r\r<result>1</result>",
         "3.4", "", true},
        {"beginning with error in lower case", "error\n<url>u</url>\n\n<result>1</result>", "", "u",
         false},
        {"an empty url", serviceAnswer("3.4", ""), "3.4", "", true},
    };
    for (const auto& c : cases) {
        CheckRun check({ScriptedFormPoster::answer(c.answer)});
        // The old address has to be replaced by the one in the answer, even when that one is
        // empty.
        check.registry->values["CurrentURL"] = ScrambleText("https://old.example/");
        check.run();
        EXPECT_EQ(check.state.CheckErrorText, "") << c.what;
        EXPECT_EQ(check.stored("CurrentVersion"), c.version) << c.what;
        EXPECT_EQ(check.stored("CurrentURL"), ScrambleText(c.url)) << c.what;
        EXPECT_EQ(check.state.DownloadURL, c.url) << c.what;
        EXPECT_EQ(check.state.UpdateAvailable, c.available) << c.what;
    }
}

TEST(CheckNow, TheStoredAddressIsKnownEvenWhenNothingIsSent) {
    CheckRun check;
    check.registry->values = {{"ShowUpdate", "0"}, {"CurrentURL", ScrambleText(kDownload)}};
    // The stored address is unscrambled into the state before the check decides whether to send,
    // so switching the check off does not lose it.
    check.run();
    EXPECT_EQ(check.state.DownloadURL, kDownload);
    EXPECT_TRUE(check.poster->posts.empty());
}

TEST(CheckNow, APlainSecondAttemptThatSucceedsClearsEveryEarlierEntry) {
    CheckRun check({ScriptedFormPoster::failure("SSL connect error"),
                    ScriptedFormPoster::answer(serviceAnswer("3.4"))});
    // This failure logs an entry before the first attempt, and the HTTPS failure adds another.
    // Success over plain HTTP clears both, which is why the answer is accepted here.
    check.system->guidFails = true;
    check.run();
    ASSERT_EQ(check.poster->posts.size(), 2u);
    EXPECT_EQ(check.poster->posts[0].address, "https://www.brellax.example/php/check2.php");
    EXPECT_EQ(check.poster->posts[1].address, "http://www.brellax.example/php/check2.php");
    EXPECT_EQ(check.poster->posts[0].lines, check.poster->posts[1].lines);
    // A failed identifier is sent as an empty field, so the later lines keep their places.
    EXPECT_EQ(check.poster->posts[1].lines[5], "guid=");
    EXPECT_EQ(check.state.CheckErrorText, "");
    EXPECT_EQ(check.stored("CurrentVersion"), "3.4");
    EXPECT_TRUE(check.state.UpdateAvailable);
}

TEST(CheckNow, AnEarlierEntryKeepsAnAnswerThatCameAtOnceFromBeingAccepted) {
    const struct {
        const char* what;
        std::function<void(CheckRun&)> breakIt;
        const char* entry;
        const char* missingLine;
    } cases[] = {
        {"machine identifier", [](CheckRun& c) { c.system->guidFails = true; },
         "Error: GUID generate problem!", nullptr},
        {"locale", [](CheckRun& c) { c.system->localeFails = true; }, "Error: LocaleName2 problem!",
         "local="},
    };
    // Here the first attempt succeeds, so nothing clears the entry logged while the request was
    // being built. The answer itself is valid, yet it is not stored and gives no notice.
    for (const auto& c : cases) {
        CheckRun check({ScriptedFormPoster::answer(serviceAnswer("3.4"))});
        c.breakIt(check);
        check.run();
        EXPECT_EQ(check.state.CheckErrorText, c.entry) << c.what;
        EXPECT_EQ(check.stored("CurrentVersion"), "(missing)") << c.what;
        EXPECT_FALSE(check.state.UpdateAvailable) << c.what;
        EXPECT_TRUE(check.finished()) << c.what;
        ASSERT_EQ(check.poster->posts.size(), 1u) << c.what;
        const auto& lines = check.poster->posts.front().lines;
        // A failed locale drops its line and leaves 6 of the 7, while a failed identifier keeps
        // its line with no value.
        EXPECT_EQ(lines.size(), c.missingLine ? 6u : 7u) << c.what;
        for (const auto& line : lines) {
            // The pointer is tested first because it is null where no line is expected to be
            // missing, and starts_with must not be given null.
            EXPECT_FALSE(c.missingLine && line.starts_with(c.missingLine)) << line;
        }
    }
}

TEST(CheckNow, BothAttemptsFailingStoresNothingAndStillFinishes) {
    CheckRun check({ScriptedFormPoster::failure("Connection refused"),
                    ScriptedFormPoster::failure("Operation timed out")});
    check.run();
    // Each attempt leaves its own entry under its own heading, in the order they were made. The
    // two carriage returns in the middle separate the entries.
    EXPECT_EQ(check.state.CheckErrorText,
              "HTTPS Response:\rConnection refused\r\rHTTP Response:\rOperation timed out");
    EXPECT_EQ(check.stored("CurrentVersion"), "(missing)");
    EXPECT_FALSE(check.state.UpdateAvailable);
    EXPECT_TRUE(check.finished());
}

TEST(CheckNow, ARefusedCertificateEndsTheRequestWithoutAPlainAttempt) {
    // The second reply is complete and carries an important message. Were it ever requested, it
    // would show up in the posts, the stored version and the warnings.
    CheckRun check({ScriptedFormPoster::untrusted("SSL certificate problem: self-signed"),
                    ScriptedFormPoster::answer(serviceAnswer("3.4", kDownload, "1", "Install"))});
    check.run();
    ASSERT_EQ(check.poster->posts.size(), 1u);
    EXPECT_EQ(check.poster->posts[0].address, "https://www.brellax.example/php/check2.php");
    EXPECT_EQ(check.state.CheckErrorText, "HTTPS Response:\rSSL certificate problem: self-signed");
    EXPECT_EQ(check.stored("CurrentVersion"), "(missing)");
    EXPECT_FALSE(check.state.UpdateAvailable);
    EXPECT_TRUE(check.messages->waitedWarnings.empty());
    EXPECT_TRUE(check.finished());
}

TEST(CheckNow, TheImportantMessageIsShownAndClosedBeforeTheCheckFinishes) {
    const struct {
        const char* important;
        bool shown;
    } cases[] = {
        {" Please install the <b>security</b> update ", true},
        {"   \t", false},
        {"", false},
    };
    for (const auto& c : cases) {
        // The service announces the running version, so the message has to appear without there
        // being an update.
        CheckRun check(
            {ScriptedFormPoster::answer(serviceAnswer("3.3", kDownload, "1", c.important))});
        // Left empty, this would show that the callback did not run, which differs from having run
        // and seen false.
        std::optional<bool> finishedWhileShown;
        // The fake calls this while the message is open, which catches a finished flag set too
        // early.
        check.messages->whileShown = [&check, &finishedWhileShown] {
            finishedWhileShown = check.finished();
        };
        check.run();
        if (c.shown) {
            EXPECT_EQ(
                check.messages->waitedWarnings,
                (std::vector<std::pair<std::string, std::string>>{{"IMPORTANT", c.important}}));
            // The message reaches the box unchanged, with its outer spaces and tags. Trimming
            // serves only to decide whether there is anything to show.
            EXPECT_EQ(finishedWhileShown, false);
        } else {
            EXPECT_TRUE(check.messages->waitedWarnings.empty()) << '"' << c.important << '"';
        }
        EXPECT_TRUE(check.finished());
        EXPECT_FALSE(check.state.UpdateAvailable);
    }
}

TEST(CheckNow, AFailureToCountTheRunEndsTheCheckUnfinished) {
    const struct {
        const char* what;
        std::function<void(test::MemoryRegistry&)> breakIt;
        const char* errorText;
    } cases[] = {
        {"reading HowMany", [](auto& r) { r.unreadable.insert("HowMany"); }, ""},
        {"writing HowMany", [](auto& r) { r.unwritable.insert("HowMany"); }, ""},
        {"writing InstalledVersion", [](auto& r) { r.unwritable.insert("InstalledVersion"); }, ""},
        {"opening the store", [](auto& r) { r.openFails = true; }, "Error: Registry open problem!"},
    };
    // Counting the run is the one step here whose failure leaves CheckNow as an exception. It
    // comes before the request, so nothing is sent, the day's count stays untouched and the
    // finished flag remains false. Of these cases, opening the store is the one that also logs an
    // entry.
    for (const auto& c : cases) {
        CheckRun check({ScriptedFormPoster::answer(serviceAnswer("3.4"))});
        c.breakIt(*check.registry);
        EXPECT_THROW(check.run(), std::exception) << c.what;
        EXPECT_FALSE(check.finished()) << c.what;
        EXPECT_TRUE(check.poster->posts.empty()) << c.what;
        EXPECT_EQ(check.stored("LastUpdateCheck"), "(missing)") << c.what;
        EXPECT_EQ(check.state.CheckErrorText, c.errorText) << c.what;
    }
}

TEST(CheckNow, AFailureWhileStoringTheAnswerIsLoggedWithItsKindAndEndsTheRequest) {
    CheckRun check({ScriptedFormPoster::answer(serviceAnswer("3.4"))});
    check.registry->unwritable.insert("CurrentVersion");
    check.run();
    // The entry begins with the type of the exception, then gives its message after a carriage
    // return.
    EXPECT_EQ(check.state.CheckErrorText,
              "std::runtime_error Error:\rFailed to set data for 'CurrentVersion'");
    // The version is written before the address, so a failure there leaves the address unwritten
    // too.
    EXPECT_EQ(check.stored("CurrentURL"), "(missing)");
    EXPECT_FALSE(check.state.UpdateAvailable);
    EXPECT_TRUE(check.finished());
}

TEST(CheckNow, FailuresToCountTheRequestAreIgnored) {
    CheckRun check({ScriptedFormPoster::answer(serviceAnswer("3.4"))});
    // These two values serve the daily limit. Their failure must not log an entry, since an entry
    // would keep the answer from being accepted.
    check.registry->unwritable = {"LastUpdateCheck", "LastUpdateCheckCount"};
    check.run();
    EXPECT_EQ(check.state.CheckErrorText, "");
    EXPECT_TRUE(check.state.UpdateAvailable);
    EXPECT_TRUE(check.finished());
}

TEST(CheckErrors, EntriesAreJoinedByTwoCarriageReturnsAndBlankOnesIgnored) {
    CheckState state;
    // Text made of blanks alone neither sets the flag nor adds a separator, so the first real
    // entry starts the log without carriage returns in front.
    state.LogCheckError(" \t");
    EXPECT_FALSE(state.CheckFailed);
    state.LogCheckError("HTTPS Response:\rrefused");
    state.LogCheckError("");
    state.LogCheckError("INVALIDSERVERRESPONSE");
    EXPECT_TRUE(state.CheckFailed);
    EXPECT_EQ(state.CheckErrorText, "HTTPS Response:\rrefused\r\rINVALIDSERVERRESPONSE");
    // Clearing resets the flag together with the text, so the two stay in step for the next entry.
    state.ClearCheckErrors();
    EXPECT_FALSE(state.CheckFailed);
    EXPECT_EQ(state.CheckErrorText, "");
}

} // namespace
} // namespace tabulon
