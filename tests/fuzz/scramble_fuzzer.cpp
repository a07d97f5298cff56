// Unscrambling any stored text gives UTF-8; scrambling any text and unscrambling it gives the
// text back when it was UTF-8.
#include "fuzz_check.h"
#include "text/utf8_check.h"
#include "update/scramble.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);

    FUZZ_REQUIRE(!tabulon::firstInvalidUtf8(tabulon::UnscrambleText(text)));

    const std::string scrambled = tabulon::ScrambleText(text);
    FUZZ_REQUIRE(scrambled.size() == 2 * text.size());
    FUZZ_REQUIRE(scrambled.find_first_not_of("0123456789ABCDEF") == std::string::npos);
    if (!tabulon::firstInvalidUtf8(text)) {
        FUZZ_REQUIRE(tabulon::UnscrambleText(scrambled) == text);
    }
    return 0;
}
