#pragma once

#include "signature_verifier.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace tabulon {

class PublicKeyError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// Ed25519 through OpenSSL's EVP interface. OpenSSL starts on the first check, on the thread that
// checks, not while the program starts.
class OpenSslSignatureVerifier final : public SignatureVerifier {
public:
    // `publicKey`: the raw 32-byte key in base64, as the build setting carries it. Throws
    // PublicKeyError when it is not one.
    explicit OpenSslSignatureVerifier(std::string_view publicKey);

    bool holds(std::string_view message, std::string_view signature) const override;

private:
    std::string m_key; // raw
};

} // namespace tabulon
