#pragma once

#include <cstddef>

namespace tabulon {

class SignatureVerifier;

// The entry point of the signature module: a new verifier for the raw Ed25519 public key of
// `size` bytes, owned by the caller, or null when the key is not one.
using CreateSignatureVerifierFunction = SignatureVerifier* (*)(const unsigned char* publicKey,
                                                               std::size_t size);
inline constexpr const char* kCreateSignatureVerifierSymbol = "tabulon_create_signature_verifier";

} // namespace tabulon
