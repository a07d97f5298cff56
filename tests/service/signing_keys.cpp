/*
 * Makes a key pair with OpenSSL, writes the private half to a PEM file in the given folder and
 * returns that file's path with the public half in base64. A failure is thrown as a runtime_error,
 * but only after the file and the key have been released.
 */
#include "signing_keys.h"

#include "protocol/base64.h"

#include <cstdio>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <stdexcept>

namespace tabulon::test {

SigningKeys makeSigningKeys(const std::filesystem::path& folder, const std::string& name,
                            const std::string& passPhrase) {
    EVP_PKEY* key = EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519");
    if (key == nullptr) {
        throw std::runtime_error("cannot make an Ed25519 key");
    }
    SigningKeys keys{folder / (name + ".pem"), {}};
    // An Ed25519 public key is 32 bytes. The length goes in as the room available and comes back
    // as the bytes written, which is why it is compared again below.
    std::string raw(32, '\0');
    std::size_t length = raw.size();
    std::FILE* out = std::fopen(keys.privateKeyFile.c_str(), "wb");
    // The chain stops at the first failure, so a file that didn't open is never written to. A null
    // cipher makes OpenSSL write the key unencrypted. The outcome is kept in a flag so that the
    // cleanup below runs either way.
    const bool written =
        out != nullptr &&
        PEM_write_PrivateKey(out, key, passPhrase.empty() ? nullptr : EVP_aes_256_cbc(),
                             reinterpret_cast<const unsigned char*>(passPhrase.data()),
                             static_cast<int>(passPhrase.size()), nullptr, nullptr) == 1 &&
        EVP_PKEY_get_raw_public_key(key, reinterpret_cast<unsigned char*>(raw.data()), &length) ==
            1;
    if (out != nullptr) {
        std::fclose(out);
    }
    EVP_PKEY_free(key);
    if (!written || length != raw.size()) {
        throw std::runtime_error("cannot write the key " + keys.privateKeyFile.string());
    }
    keys.publicKey = toBase64(raw);
    return keys;
}

} // namespace tabulon::test
