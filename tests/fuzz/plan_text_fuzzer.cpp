// A practice plan as the settings file holds it, which a hand edit may have changed. Whatever
// reads as a plan can be played, and writes back as the same plan.
#include "fuzz_check.h"
#include "plans/plan_text.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    if (const auto plan = tabulon::plans::planFromText(input)) {
        FUZZ_REQUIRE(tabulon::plans::planProblem(*plan).empty());
        FUZZ_REQUIRE(tabulon::plans::planFromText(tabulon::plans::planText(*plan)) == plan);
    }
    return 0;
}
