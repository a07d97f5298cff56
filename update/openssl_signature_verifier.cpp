/*
 * Decodes the maker's key once, at construction, and checks each signature with OpenSSL objects
 * made for that call. The constructor throws on a key that does not decode to kPublicKeyBytes
 * bytes, so holds() can count on the length of m_key. A step that fails inside holds() ends as
 * false, the same as a signature that does not match.
 */
#include "openssl_signature_verifier.h"

#include "protocol/answer_signature.h"
#include "protocol/base64.h"

#include <openssl/evp.h>
#include <optional>

namespace tabulon {

OpenSslSignatureVerifier::OpenSslSignatureVerifier(std::string_view publicKey) {
    std::optional<std::string> raw = fromBase64(publicKey);
    if (!raw || raw->size() != kPublicKeyBytes) {
        throw PublicKeyError("The maker's public key is not a raw Ed25519 key in base64");
    }
    m_key = std::move(*raw);
}

bool OpenSslSignatureVerifier::holds(std::string_view message, std::string_view signature) const {
    if (signature.size() != kSignatureBytes) {
        return false;
    }
    // Built anew for each check: concurrent calls share nothing here but m_key, which they only
    // read.
    EVP_PKEY* key = EVP_PKEY_new_raw_public_key(
        EVP_PKEY_ED25519, nullptr, reinterpret_cast<const unsigned char*>(m_key.data()),
        m_key.size());
    EVP_MD_CTX* context = EVP_MD_CTX_new();
    // Ed25519 hashes the message itself: no digest is named, and the message goes in whole.
    const bool holds =
        key != nullptr && context != nullptr &&
        EVP_DigestVerifyInit(context, nullptr, nullptr, nullptr, key) == 1 &&
        EVP_DigestVerify(context, reinterpret_cast<const unsigned char*>(signature.data()),
                         signature.size(), reinterpret_cast<const unsigned char*>(message.data()),
                         message.size()) == 1;
    // Both free functions accept null, so this one exit serves every step that failed above.
    EVP_MD_CTX_free(context);
    EVP_PKEY_free(key);
    return holds;
}

} // namespace tabulon
