/*
 * Takes the cheap refusals first: the answer must parse, be unexpired and come with a key of the
 * right length before OpenSSL is asked to verify the signature over the bytes the parser picked
 * out. A malformed answer, a late one and an OpenSSL failure all give the same false.
 */
#include "answer_signature_check.h"

#include "protocol/answer_signature.h"

#include <openssl/evp.h>
#include <optional>

namespace tabulon {

bool answerSignatureHolds(std::string_view answer, std::string_view publicKey,
                          std::string_view requestingVersion, std::int64_t now) {
    const std::optional<SignedAnswer> signedAnswer = readSignedAnswer(answer, requestingVersion);
    // The expiry second itself is too late: an expiry of 1000 passes at 999 and fails at 1000.
    if (!signedAnswer || signedAnswer->expiry <= now || publicKey.size() != kPublicKeyBytes) {
        return false;
    }
    EVP_PKEY* key = EVP_PKEY_new_raw_public_key(
        EVP_PKEY_ED25519, nullptr, reinterpret_cast<const unsigned char*>(publicKey.data()),
        publicKey.size());
    EVP_MD_CTX* context = EVP_MD_CTX_new();
    // Ed25519 hashes the message itself: no digest is named.
    const bool holds =
        key != nullptr && context != nullptr &&
        EVP_DigestVerifyInit(context, nullptr, nullptr, nullptr, key) == 1 &&
        EVP_DigestVerify(
            context, reinterpret_cast<const unsigned char*>(signedAnswer->signature.data()),
            signedAnswer->signature.size(),
            reinterpret_cast<const unsigned char*>(signedAnswer->signedBytes.data()),
            signedAnswer->signedBytes.size()) == 1;
    // Reached on success and failure alike; both calls accept null.
    EVP_MD_CTX_free(context);
    EVP_PKEY_free(key);
    return holds;
}

} // namespace tabulon
