// The signature module: Ed25519 through OpenSSL's EVP interface, loaded on the first signed
// answer, so that libcrypto stays out of the program's start and memory until then.
#include "protocol/answer_signature.h"
#include "signature_module.h"
#include "signature_verifier.h"

#include <new>
#include <openssl/evp.h>
#include <string>

namespace tabulon {
namespace {

class OpenSslSignatureVerifier final : public SignatureVerifier {
public:
    explicit OpenSslSignatureVerifier(std::string rawKey) : m_key(std::move(rawKey)) {}

    bool holds(std::string_view message, std::string_view signature) const override {
        if (signature.size() != kSignatureBytes) {
            return false;
        }
        EVP_PKEY* key = EVP_PKEY_new_raw_public_key(
            EVP_PKEY_ED25519, nullptr, reinterpret_cast<const unsigned char*>(m_key.data()),
            m_key.size());
        EVP_MD_CTX* context = EVP_MD_CTX_new();
        // Ed25519 hashes the message itself: no digest is named, and the message goes in whole.
        const bool holds =
            key != nullptr && context != nullptr &&
            EVP_DigestVerifyInit(context, nullptr, nullptr, nullptr, key) == 1 &&
            EVP_DigestVerify(
                context, reinterpret_cast<const unsigned char*>(signature.data()), signature.size(),
                reinterpret_cast<const unsigned char*>(message.data()), message.size()) == 1;
        EVP_MD_CTX_free(context);
        EVP_PKEY_free(key);
        return holds;
    }

private:
    std::string m_key;
};

} // namespace
} // namespace tabulon

extern "C" __attribute__((visibility("default"))) tabulon::SignatureVerifier*
tabulon_create_signature_verifier(const unsigned char* publicKey, std::size_t size) {
    if (size != tabulon::kPublicKeyBytes) {
        return nullptr;
    }
    return new (std::nothrow) tabulon::OpenSslSignatureVerifier(
        std::string(reinterpret_cast<const char*>(publicKey), size));
}
