#pragma once

#include <cstdint>
#include <string_view>

namespace tabulon {

class SignatureVerifier;

// True when `answer` is the six lines and a signature line (protocol/answer_signature.h) whose
// signature holds for `requestingVersion` and whose expiry is after `nowSeconds` (since 1970).
bool isSignedForUs(std::string_view answer, std::string_view requestingVersion,
                   std::int64_t nowSeconds, const SignatureVerifier& verifier);

} // namespace tabulon
