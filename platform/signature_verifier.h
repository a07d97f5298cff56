#pragma once

#include <string_view>

namespace tabulon {

// Says whether an update check's answer carries the maker's signature for the version that asked
// and has not expired. Callable from any thread; never throws: whatever keeps it from saying yes
// is a no.
class SignatureVerifier {
public:
    virtual ~SignatureVerifier() = default;
    virtual bool verify(std::string_view answer, std::string_view requestingVersion) = 0;
};

} // namespace tabulon
