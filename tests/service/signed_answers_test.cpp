/*
 * Checks that signed answers are reused within an hour and made anew when the hour, the requesting
 * version or the release changes. One SignedAnswers object lives through the whole test, so later
 * steps run against what earlier ones left in it, and their order matters. Time is passed in as a
 * number, so nothing waits for the clock.
 */
#include "protocol/answer_signature.h"
#include "protocol/check_answer.h"
#include "service/signed_answers.h"
#include "tests/service/signing_keys.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

namespace tabulon::service {
namespace {

// An answer that can't be read as signed for this version gives -1, which fails each comparison
// below.
std::int64_t expiryOf(const std::string& answer, const std::string& version) {
    const std::optional<SignedAnswer> read = readSignedAnswer(answer, version);
    return read ? read->expiry : -1;
}

TEST(SignedAnswers, SignsEachAnswerAndVersionOncePerStepOfTheLifetime) {
    const tabulon::test::TempFolder folder;
    const tabulon::test::SigningKeys keys = tabulon::test::makeSigningKeys(folder.path(), "maker");
    SignedAnswers answers(AnswerSigner::fromPemFile(keys.privateKeyFile), std::chrono::hours(24));
    const std::string release = writeCheckAnswer({"3.4", "https://x.example/", "", ""});
    constexpr std::int64_t kNow = 1800000000; // 20 minutes into an hour
    constexpr std::int64_t kHour = 3600;

    const auto first = answers.sign(release, "3.3", kNow);
    EXPECT_TRUE(first->starts_with(release));
    // Valid for a day from the start of its hour.
    EXPECT_EQ(expiryOf(*first, "3.3"), kNow - kNow % kHour + 24 * kHour);
    // This is the last second of the hour that holds kNow; the answer changes one second later, at
    // the start of the next.
    EXPECT_EQ(answers.sign(release, "3.3", kNow - kNow % kHour + kHour - 1), first);

    // The signature covers the requesting version, so the text differs although both expire at the
    // same moment.
    const auto other = answers.sign(release, "3.2", kNow);
    EXPECT_NE(*other, *first);
    EXPECT_EQ(expiryOf(*other, "3.2"), expiryOf(*first, "3.3"));
    // Signing for 3.2 in between must not have changed the answer for 3.3.
    EXPECT_EQ(answers.sign(release, "3.3", kNow), first);

    const auto nextHour = answers.sign(release, "3.3", kNow - kNow % kHour + kHour);
    EXPECT_EQ(expiryOf(*nextHour, "3.3"), expiryOf(*first, "3.3") + kHour);

    const std::string newRelease = writeCheckAnswer({"3.5", "https://x.example/", "", ""});
    // A new release is signed at once, without waiting for the hour to end.
    EXPECT_TRUE(answers.sign(newRelease, "3.3", kNow)->starts_with(newRelease));

    // Versions without end: each still signed, the kept ones dropped at the bound.
    for (int i = 0; i < 200; ++i) {
        const std::string version = "9." + std::to_string(i);
        EXPECT_GT(expiryOf(*answers.sign(release, version, kNow), version), kNow);
    }
}

} // namespace
} // namespace tabulon::service
