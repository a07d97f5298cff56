/*
 * Checks that holds returns false, rather than throwing, when the module's folder doesn't exist or
 * the key is unusable.
 */
#include "update/lazy_signature_verifier.h"

#include <gtest/gtest.h>
#include <string>

namespace tabulon {
namespace {

// Whatever keeps the check from checking refuses the answer: it never lets one through.
TEST(LazySignatureVerifier, RefusesEverySignatureWithoutItsModuleOrWithABadKey) {
    const std::string validKey = "SHGi2EY6Kx9f3e1i572F0ZoMNAe3vsQ75sNphvCGBMI=";
    const std::string signature(64, 's');
    // The last key keeps 40 base64 characters, which are 30 bytes, and "AA==" adds one more.
    const struct {
        const char* what;
        std::string folder;
        std::string key;
    } cases[] = {
        {"no module", "/nonexistent", validKey},
        {"a key that is no base64", TABULON_SIGNATURE_MODULE_DIR, "not a key"},
        {"a key of 31 bytes", TABULON_SIGNATURE_MODULE_DIR, validKey.substr(0, 40) + "AA=="},
    };
    for (const auto& c : cases) {
        const LazySignatureVerifier verifier(c.folder, c.key);
        EXPECT_FALSE(verifier.holds("message", signature)) << c.what;
        // Asks the same object again, so a failed first attempt can't leave a state that accepts.
        EXPECT_FALSE(verifier.holds("message", signature)) << c.what << ", asked again";
    }
}

} // namespace
} // namespace tabulon
