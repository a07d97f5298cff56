// The colour-text reader over any text; a colour it reads writes back to the same colour.
#include "fuzz_check.h"
#include "settings/colour_text.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const auto colour = tabulon::colourFromText(text)) {
        FUZZ_REQUIRE(tabulon::colourFromText(tabulon::colourToText(*colour)) == colour);
    }
    return 0;
}
