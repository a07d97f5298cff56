#pragma once

#include "signature_verifier.h"

#include <memory>
#include <mutex>
#include <string>

namespace tabulon {

// Loads the signature module from `moduleFolder` on the first check, so that start-up and the
// window's memory never pay for the crypto library. Without the module, or with a key it
// refuses, every signature is refused (one warning says why).
class LazySignatureVerifier final : public SignatureVerifier {
public:
    // `publicKey`: the maker's raw 32-byte Ed25519 key in base64.
    LazySignatureVerifier(std::string moduleFolder, std::string publicKey);
    ~LazySignatureVerifier() override;

    bool holds(std::string_view message, std::string_view signature) const override;

private:
    void load() const;

    std::string m_moduleFolder;
    std::string m_publicKey;
    mutable std::once_flag m_loaded;
    mutable std::unique_ptr<SignatureVerifier> m_verifier;
};

} // namespace tabulon
