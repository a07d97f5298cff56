/*
 * Accepts an answer when it can be read for the requesting version, has not expired and carries a
 * signature that holds.
 */
#include "signed_answer.h"

#include "protocol/answer_signature.h"
#include "signature_verifier.h"

#include <optional>

namespace tabulon {

bool isSignedForUs(std::string_view answer, std::string_view requestingVersion,
                   std::int64_t nowSeconds, const SignatureVerifier& verifier) {
    const std::optional<SignedAnswer> signedAnswer = readSignedAnswer(answer, requestingVersion);
    // The order matters: && skips the signature check for an unreadable or expired answer. An
    // expiry equal to nowSeconds counts as expired.
    return signedAnswer && signedAnswer->expiry > nowSeconds &&
           verifier.holds(signedAnswer->signedBytes, signedAnswer->signature);
}

} // namespace tabulon
