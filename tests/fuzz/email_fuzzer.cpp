// The e-mail check over any text; an address it accepts has one "@" and only the pattern's
// characters (a line break may end it, as "$" allows).
#include "feedback/email_check.h"
#include "fuzz_check.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (tabulon::IsValidEmail(text)) {
        std::string address = text;
        if (!address.empty() && address.back() == '\n') {
            address.pop_back();
        }
        FUZZ_REQUIRE(std::count(address.begin(), address.end(), '@') == 1);
        FUZZ_REQUIRE(std::all_of(address.begin(), address.end(), [](char c) {
            return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                   c == '_' || c == '.' || c == '+' || c == '-' || c == '@';
        }));
    }
    return 0;
}
