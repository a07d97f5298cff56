#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tabulon {

// What the program hands the signature helper (tabulon-verify) on its standard input: the
// maker's raw public key, the signature, then the signed bytes, back to back. The helper ends
// with status 0 once it could check, writing kSignatureHolds when the signature holds and
// nothing when it does not; any other end is a failure, told on its standard error.
struct SignatureRequest {
    std::string_view publicKey;
    std::string_view signature;
    std::string_view message;
};

inline constexpr std::string_view kSignatureHolds = "holds";
// Far more than the signed bytes of the largest answer the poster takes (1 MiB).
inline constexpr std::size_t kMaxSignatureRequestBytes = std::size_t{4} << 20;

// `request.publicKey` and `request.signature` must be of their sizes (answer_signature.h).
std::string encodeSignatureRequest(const SignatureRequest& request);
// Nothing when `text` is too short to hold a key and a signature. The parts point into `text`.
std::optional<SignatureRequest> decodeSignatureRequest(std::string_view text);

} // namespace tabulon
