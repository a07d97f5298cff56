#pragma once

#include <string_view>

namespace tabulon {

// Checks an Ed25519 signature by the maker's key, which the verifier holds. Callable from any
// thread; never throws: whatever keeps it from saying yes is a no.
class SignatureVerifier {
public:
    virtual ~SignatureVerifier() = default;
    virtual bool holds(std::string_view message, std::string_view signature) const = 0;
};

} // namespace tabulon
