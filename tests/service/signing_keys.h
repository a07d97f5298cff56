#pragma once

#include <filesystem>
#include <string>

namespace tabulon::test {

// A fresh Ed25519 key pair, made at run time: the private half as the service reads it, the
// public half as the program's build setting carries it.
struct SigningKeys {
    std::filesystem::path privateKeyFile; // PEM, unencrypted
    std::string publicKey;                // the raw 32 bytes in base64
};
// With a pass phrase the private half is written encrypted with it.
SigningKeys makeSigningKeys(const std::filesystem::path& folder, const std::string& name,
                            const std::string& passPhrase = {});

} // namespace tabulon::test
