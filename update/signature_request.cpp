/*
 * Joins key, signature and message without separators or lengths, and splits them again by the
 * fixed sizes of the first two. Whatever remains is the message.
 */
#include "signature_request.h"

#include "protocol/answer_signature.h"

namespace tabulon {

std::string encodeSignatureRequest(const SignatureRequest& request) {
    std::string text;
    text.reserve(request.publicKey.size() + request.signature.size() + request.message.size());
    text.append(request.publicKey).append(request.signature).append(request.message);
    return text;
}

std::optional<SignatureRequest> decodeSignatureRequest(std::string_view text) {
    // With a 32-byte key and a 64-byte signature, 96 bytes is the least accepted and gives an
    // empty message; 100 bytes give a message of 4.
    if (text.size() < kPublicKeyBytes + kSignatureBytes) {
        return std::nullopt;
    }
    return SignatureRequest{text.substr(0, kPublicKeyBytes),
                            text.substr(kPublicKeyBytes, kSignatureBytes),
                            text.substr(kPublicKeyBytes + kSignatureBytes)};
}

} // namespace tabulon
