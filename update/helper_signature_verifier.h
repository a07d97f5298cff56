#pragma once

#include "signature_verifier.h"

#include <chrono>
#include <string>

namespace tabulon {

// The path of the signature helper (tabulon-verify) in the program's folder.
std::string signatureHelperIn(const std::string& programFolder);

// Checks each signature in a run of its own of the signature helper, so that libcrypto never
// loads into this process. A helper that can't be started, fails or is still running after
// `bound` is killed if need be and the signature refused, with a warning that says why.
class HelperSignatureVerifier final : public SignatureVerifier {
public:
    // Starting the helper takes a few milliseconds and checking well under one; the rest is for
    // a sanitizer build on a busy machine. Only a stuck helper ever reaches it.
    static constexpr std::chrono::milliseconds kBound{5000};

    struct Options {
        std::string helperPath;
        // The maker's raw 32-byte Ed25519 key in base64.
        std::string publicKey;
        std::chrono::milliseconds bound = kBound;
    };

    explicit HelperSignatureVerifier(Options options);

    bool holds(std::string_view message, std::string_view signature) const override;

private:
    std::string m_helperPath;
    // Empty when the setting is no key of the right size.
    std::string m_key;
    std::chrono::milliseconds m_bound;
};

} // namespace tabulon
