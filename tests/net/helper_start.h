#pragma once

#include "net/helper_form_poster.h"
#include "test_servers.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace tabulon::test {

// What an attempt through the helper takes beyond the client's own bounds: starting the helper
// and its libraries, measured as the longest of a few posts that are refused at once. Large in
// a sanitizer build, where it would otherwise pass for a missed bound.
inline std::int64_t helperStartMs() {
    HelperFormPoster poster({TABULON_POST_HELPER, {}});
    const std::string refused = "http://127.0.0.1:" + std::to_string(closedPort()) + "/";
    std::int64_t longest = 0;
    for (int attempt = 0; attempt < 3; ++attempt) {
        const auto start = std::chrono::steady_clock::now();
        try {
            poster.post(refused, {}, 1000);
        } catch (const std::runtime_error&) {
        }
        longest =
            std::max<std::int64_t>(longest, std::chrono::duration_cast<std::chrono::milliseconds>(
                                                std::chrono::steady_clock::now() - start)
                                                .count());
    }
    return longest;
}

} // namespace tabulon::test
