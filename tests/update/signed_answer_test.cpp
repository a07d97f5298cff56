/*
 * Checks when a signed answer counts as valid for the asking version, using a verifier that knows
 * a single message and signature instead of real cryptography.
 */
#include "protocol/answer_signature.h"
#include "protocol/check_answer.h"
#include "update/signature_verifier.h"
#include "update/signed_answer.h"

#include <gtest/gtest.h>

namespace tabulon {
namespace {

// Says yes to one message and one signature only.
class OneSignature final : public SignatureVerifier {
public:
    OneSignature(std::string message, std::string signature)
        : m_message(std::move(message)), m_signature(std::move(signature)) {}
    bool holds(std::string_view message, std::string_view signature) const override {
        return message == m_message && signature == m_signature;
    }

private:
    std::string m_message;
    std::string m_signature;
};

TEST(SignedForUs, HoldsForTheVersionThatAskedUntilItsExpiry) {
    const std::string six = writeCheckAnswer({"3.4", "https://x.example/", "", "Read this."});
    const std::string signature(kSignatureBytes, 's');
    constexpr std::int64_t kExpiry = 1800000000;
    // The accepted message covers the answer lines, version 3.3 and kExpiry together, so a change
    // to one of them makes the verifier refuse.
    const OneSignature maker(answerSignedBytes(splitAnswerLines(six), "3.3", kExpiry), signature);
    const std::string answer = six + signatureLine(kExpiry, signature);

    EXPECT_TRUE(isSignedForUs(answer, "3.3", kExpiry - 1, maker));
    // The expiry second itself is already too late.
    EXPECT_FALSE(isSignedForUs(answer, "3.3", kExpiry, maker));
    EXPECT_FALSE(isSignedForUs(answer, "3.2", kExpiry - 1, maker));
    // The time is well within range here; it fails because the expiry in the line isn't the signed
    // one.
    EXPECT_FALSE(isSignedForUs(six + signatureLine(kExpiry + 1, signature), "3.3", 0, maker));
    EXPECT_FALSE(isSignedForUs(six, "3.3", 0, maker));
}

} // namespace
} // namespace tabulon
