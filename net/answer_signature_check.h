#pragma once

#include <cstdint>
#include <string_view>

namespace tabulon {

// True when `answer` is six lines and a signature line (protocol/answer_signature.h) whose
// Ed25519 signature by `publicKey` (the raw 32 bytes) holds over those lines and
// `requestingVersion`, with an expiry after `now` (seconds since 1970). Never throws.
bool answerSignatureHolds(std::string_view answer, std::string_view publicKey,
                          std::string_view requestingVersion, std::int64_t now);

} // namespace tabulon
