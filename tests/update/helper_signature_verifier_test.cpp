// The program's side of the signature check against the real signature helper, with keys and
// signatures made here by OpenSSL.
#include "protocol/base64.h"
#include "update/helper_signature_verifier.h"

#include <chrono>
#include <gtest/gtest.h>
#include <memory>
#include <openssl/evp.h>
#include <stdexcept>
#include <string>

namespace tabulon {
namespace {

using namespace std::chrono_literals;

class Ed25519Key {
public:
    Ed25519Key() : m_key(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"), EVP_PKEY_free) {
        if (!m_key) {
            throw std::runtime_error("cannot make an Ed25519 key");
        }
    }

    std::string publicKey() const {
        std::string raw(32, '\0');
        std::size_t length = raw.size();
        EVP_PKEY_get_raw_public_key(m_key.get(), reinterpret_cast<unsigned char*>(raw.data()),
                                    &length);
        return toBase64(raw);
    }

    std::string sign(const std::string& message) const {
        std::string signature(64, '\0');
        std::size_t length = signature.size();
        const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(),
                                                                              EVP_MD_CTX_free);
        if (!context ||
            EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, m_key.get()) != 1 ||
            EVP_DigestSign(context.get(), reinterpret_cast<unsigned char*>(signature.data()),
                           &length, reinterpret_cast<const unsigned char*>(message.data()),
                           message.size()) != 1) {
            throw std::runtime_error("cannot sign");
        }
        return signature;
    }

private:
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> m_key;
};

TEST(HelperSignatureVerifier, HoldsOnlyForTheMessageTheKeySigned) {
    const Ed25519Key maker;
    const Ed25519Key other;
    // Its CR LF must reach the helper as it is, as an answer's lines do.
    const std::string message = "tabulon check answer 1\r\n3:3.4,";
    const HelperSignatureVerifier verifier({TABULON_SIGNATURE_HELPER, maker.publicKey()});

    EXPECT_TRUE(verifier.holds(message, maker.sign(message)));
    EXPECT_FALSE(verifier.holds(message + "0", maker.sign(message))) << "another message";
    EXPECT_FALSE(verifier.holds(message, other.sign(message))) << "another key";
    EXPECT_FALSE(verifier.holds(message, maker.sign(message).substr(1))) << "63 bytes";
    // A message as large as the largest answer's signed bytes goes through whole.
    const std::string large(std::size_t{1} << 20, 'x');
    EXPECT_TRUE(verifier.holds(large, maker.sign(large)));
}

// Whatever keeps the check from checking refuses the answer: it never lets one through.
TEST(HelperSignatureVerifier, RefusesEverySignatureWhenItCannotCheck) {
    const Ed25519Key maker;
    const std::string message = "message";
    const std::string signature = maker.sign(message);
    const struct {
        const char* what;
        HelperSignatureVerifier::Options options;
    } cases[] = {
        {"no helper", {"/nonexistent/tabulon-verify", maker.publicKey()}},
        {"a key that is no base64", {TABULON_SIGNATURE_HELPER, "not a key"}},
        {"a key of 31 bytes", {TABULON_SIGNATURE_HELPER, maker.publicKey().substr(0, 40) + "AA=="}},
        {"a helper that ends well but says nothing", {TABULON_SILENT_HELPER, maker.publicKey()}},
        // Killed once its bound has passed; otherwise the check would wait for ever.
        {"a helper that never ends", {TABULON_STUCK_HELPER, maker.publicKey(), 200ms}},
    };
    for (const auto& c : cases) {
        const HelperSignatureVerifier verifier(c.options);
        EXPECT_FALSE(verifier.holds(message, signature)) << c.what;
        EXPECT_FALSE(verifier.holds(message, signature)) << c.what << ", asked again";
    }
}

} // namespace
} // namespace tabulon
