/*
 * Loads an Ed25519 private key from a PEM file and appends a signature line to update-check
 * answers. fromPemFile hands the checked key to a new signer, which owns it from then on. sign
 * splits the answer, builds the bytes to be signed from its lines, the requesting version and the
 * expiry, and signs them with a context made for that call.
 */
#include "answer_signer.h"

#include "protocol/answer_signature.h"
#include "protocol/check_answer.h"

#include <cstdio>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <vector>

namespace tabulon::service {

// Owns the OpenSSL key; EVP_PKEY_free accepts null, so a failed load needs no special case. A
// copied Key would free the same key twice, so it is held through a unique_ptr.
struct AnswerSigner::Key {
    EVP_PKEY* pkey = nullptr;
    ~Key() { EVP_PKEY_free(pkey); }
};

AnswerSigner::AnswerSigner(std::unique_ptr<Key> key) : m_key(std::move(key)) {}
// Defaulted here and not in the header, because unique_ptr can delete a Key only where its type is
// complete.
AnswerSigner::~AnswerSigner() = default;
AnswerSigner::AnswerSigner(AnswerSigner&&) noexcept = default;
AnswerSigner& AnswerSigner::operator=(AnswerSigner&&) noexcept = default;

AnswerSigner AnswerSigner::fromPemFile(const std::filesystem::path& file) {
    std::FILE* in = std::fopen(file.c_str(), "rb");
    if (in == nullptr) {
        throw SigningKeyError("cannot read the signing key " + file.string());
    }
    auto key = std::make_unique<Key>();
    // No pass phrase: OpenSSL would ask for one on the terminal of a service.
    pem_password_cb* noPassPhrase = [](char*, int, int, void*) { return 0; };
    key->pkey = PEM_read_PrivateKey(in, nullptr, noPassPhrase, nullptr);
    std::fclose(in);
    // A valid PEM file with another kind of key, such as RSA, does load and is refused here by its
    // type.
    if (key->pkey == nullptr || EVP_PKEY_get_id(key->pkey) != EVP_PKEY_ED25519) {
        throw SigningKeyError("the signing key " + file.string() +
                              " is not an unencrypted Ed25519 private key in PEM");
    }
    return AnswerSigner(std::move(key));
}

std::string AnswerSigner::sign(std::string_view answer, std::string_view requestingVersion,
                               std::int64_t expiry) const {
    const std::vector<std::string_view> lines = splitAnswerLines(answer);
    if (lines.size() != kAnswerLinesSigned) {
        return std::string(answer);
    }
    const std::string bytes = answerSignedBytes(lines, requestingVersion, expiry);
    std::string signature(kSignatureBytes, '\0');
    // Goes in as the room available and comes back as the bytes written, which is why it is
    // compared again below.
    std::size_t length = signature.size();
    EVP_MD_CTX* context = EVP_MD_CTX_new();
    // Ed25519 hashes the message itself: no digest is named.
    const bool signedOk =
        context != nullptr &&
        EVP_DigestSignInit(context, nullptr, nullptr, nullptr, m_key->pkey) == 1 &&
        EVP_DigestSign(context, reinterpret_cast<unsigned char*>(signature.data()), &length,
                       reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()) == 1;
    // Runs before the throw, so that a failure doesn't leak the context; null is accepted.
    EVP_MD_CTX_free(context);
    if (!signedOk || length != kSignatureBytes) {
        throw SigningKeyError("the answer could not be signed");
    }
    return std::string(answer).append(signatureLine(expiry, signature));
}

} // namespace tabulon::service
