#pragma once

#include "platform/form_poster.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>

namespace tabulon {

// The path of the helper executable (tabulon-post) in the program's folder.
std::string postHelperIn(const std::string& programFolder);

// Posts each form from a run of its own of the helper executable, so that the HTTP and TLS
// libraries never load into this process. The helper is handed the request on its standard
// input and killed when the attempt's hard bound has passed, whatever it is doing: a stuck
// resolver or library holds nothing here. Toolkit-free; posts may run on several threads.
class HelperFormPoster final : public FormPoster {
public:
    struct Options {
        std::string helperPath;
        // A file of trusted certificates in place of the system's (tests set it, nothing else).
        std::string caFile;
    };

    // What the helper may take beyond the client's own bound of twice the time-out: starting,
    // loading its libraries and the trusted certificates. Tens of milliseconds as a rule, but a
    // sanitizer build on a busy machine took over 0.8 s; only a stuck helper ever reaches it.
    static constexpr std::chrono::milliseconds kStartMargin{2000};

    explicit HelperFormPoster(Options options);
    // Stops first.
    ~HelperFormPoster() override;
    HelperFormPoster(const HelperFormPoster&) = delete;
    HelperFormPoster& operator=(const HelperFormPoster&) = delete;

    // The helper's outcome as FormPoster promises it. A helper still running after twice
    // `timeoutMs` and kStartMargin is killed, and the post fails.
    std::string post(const std::string& address, const std::vector<std::string>& lines,
                     std::int32_t timeoutMs) override;

    // For the end of the program: kills the helpers of the posts under way, which fail at once,
    // and returns when every one has returned. Every later post fails without starting one.
    void stop();

private:
    class Attempt;

    Options m_options;
    // Readable once stop() was called; every attempt waits on it with its helper.
    int m_stopEvent = -1;
    std::mutex m_mutex;
    std::condition_variable m_attemptEnded;
    bool m_stopped = false;
    int m_attempts = 0;
};

} // namespace tabulon
