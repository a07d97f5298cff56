#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tabulon {

// The maker's service may sign its answer to an update check with Ed25519: one more line after
// the six, "<signature>EXPIRY SIGNATURE</signature>", the expiry in seconds since 1970 (UTC) and
// the 64-byte signature in base64. The answer's reader never reads a seventh line, so a program
// without the maker's key takes a signed answer as it takes an unsigned one.

inline constexpr std::size_t kAnswerLinesSigned = 6;
inline constexpr std::size_t kSignatureBytes = 64;
inline constexpr std::size_t kPublicKeyBytes = 32;

// The bytes the signature covers: "tabulon check answer 1\n", then each of the six lines as the
// answer's reader sees it (no line end), the version that asked and the expiry in decimal, each
// as a netstring ("<length>:<bytes>,"). `lines` holds at least six; the first six count.
std::string answerSignedBytes(const std::vector<std::string_view>& lines,
                              std::string_view requestingVersion, std::int64_t expiry);

// The seventh line, ended by CR LF.
std::string signatureLine(std::int64_t expiry, std::string_view signature);

struct SignedAnswer {
    std::string signedBytes;
    std::string signature; // kSignatureBytes raw bytes
    std::int64_t expiry = 0;
};

// What to check of an answer: exactly six lines and a signature line, then nothing but line
// ends. Nothing when it is not so shaped; whether the signature holds is the verifier's to say.
std::optional<SignedAnswer> readSignedAnswer(std::string_view answer,
                                             std::string_view requestingVersion);

} // namespace tabulon
