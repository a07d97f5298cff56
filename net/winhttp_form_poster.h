#pragma once

#include "platform/form_poster.h"

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace tabulon {

// Posts through Windows's own HTTP stack (WinHTTP), in this process: the system checks the
// certificate, and no TLS library of ours is loaded. The connection and every wait for the
// answer are bounded by the time-out. Each attempt runs on a thread of its own, which the post
// leaves once twice the time-out has passed, closing its request: a stack that goes on waiting
// all the same (Wine's does) holds that thread only, never the caller. Posts may run on several
// threads.
class WinHttpFormPoster final : public FormPoster {
public:
    WinHttpFormPoster() = default;
    // Stops first.
    ~WinHttpFormPoster() override;
    WinHttpFormPoster(const WinHttpFormPoster&) = delete;
    WinHttpFormPoster& operator=(const WinHttpFormPoster&) = delete;

    std::string post(const std::string& address, const std::vector<std::string>& lines,
                     std::int32_t timeoutMs) override;

    // For the end of the program: the posts under way fail at once, and every later one fails
    // without starting. Returns without waiting for the stack.
    void stop();

    struct Attempt;

private:
    std::mutex m_mutex;
    bool m_stopped = false;
    std::vector<std::weak_ptr<Attempt>> m_attempts;
};

} // namespace tabulon
