// The settings file read from bytes, written and read again: the second reading holds what the
// first did, so a file the program writes never changes under it.
#include "fuzz_check.h"
#include "settings/ini_file.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::optional<tabulon::IniFile> first;
    try {
        first.emplace("fuzz.ini", bytes);
    } catch (const std::runtime_error&) {
        return 0;
    }
    const std::string written = first->serialize();
    // What the program wrote always reads back: a throw here is a finding too.
    const tabulon::IniFile second("fuzz.ini", written);
    FUZZ_REQUIRE(second.serialize() == written);
    return 0;
}
