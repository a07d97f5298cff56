#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>

namespace tabulon {

// One run of a helper executable of the program, which keeps a library out of this process:
// it is handed `input` on its standard input and killed when `bound` has passed, whatever it is
// doing. Toolkit-free; runs may go on in several threads at once.
struct HelperCall {
    std::string path;
    // Names the helper in messages ("network helper").
    std::string name;
    std::string_view input;
    std::chrono::milliseconds bound{0};
    // The most of its standard output kept; more ends the run.
    std::size_t outputLimit = 0;
    // Readable once the program is ending: the helper is killed and the run fails. -1: none, the
    // only choice on Windows.
    int stopEvent = -1;
};

struct HelperOutcome {
    // False: ended by the signal `status`.
    bool exited = false;
    int status = 0;
    // The helper was killed once its output passed the limit; `output` holds what fit.
    bool outputTooLarge = false;
    std::string output;
    // Its standard error, at most 4 KiB: one line from the helper as a rule.
    std::string message;
};

// Throws std::runtime_error when the helper can't be started or watched, when `bound` has passed
// ("No answer in time: ...") or when the program is ending.
HelperOutcome runHelper(const HelperCall& call);

} // namespace tabulon
