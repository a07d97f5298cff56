// The version block read from bytes, as ReadVersionData reads an executable's section.
#include "fuzz_check.h"
#include "version/version_block.h"
#include "version/version_data.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <system_error>

// Both entry points get the same bytes, whether or not the first one refuses them.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    tabulon::TEXEVersionData record;
    tabulon::FileVersionNumbers fixed;
    try {
        // Only std::system_error counts as a refusal; another exception type escapes and stops the
        // fuzzer as a finding.
        tabulon::readVersionBlockData(bytes, "fuzz", record, &fixed);
    } catch (const std::system_error&) {
    }

    // An empty result is accepted too: the checks bind only a block that parsed.
    if (const auto block = tabulon::parseVersionBlock(bytes)) {
        for (const auto& entry : block->strings) {
            FUZZ_REQUIRE(!entry.key.empty() && !entry.name.empty());
            FUZZ_REQUIRE(entry.value.find('\n') == std::string_view::npos);
        }
    }
    return 0;
}
