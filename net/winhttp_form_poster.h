#pragma once

#include "platform/form_poster.h"

#include <condition_variable>
#include <list>
#include <mutex>
#include <string>

namespace tabulon {

// Posts through Windows's own HTTP stack (WinHTTP), in this process: the system checks the
// certificate, and no TLS library of ours is loaded. The connection and every wait for the
// answer are bounded by the time-out, and a watchdog closes the request once twice the time-out
// has passed, whatever the server does. Posts may run on several threads.
class WinHttpFormPoster final : public FormPoster {
public:
    WinHttpFormPoster() = default;
    // Stops first.
    ~WinHttpFormPoster() override;
    WinHttpFormPoster(const WinHttpFormPoster&) = delete;
    WinHttpFormPoster& operator=(const WinHttpFormPoster&) = delete;

    std::string post(const std::string& address, const std::vector<std::string>& lines,
                     std::int32_t timeoutMs) override;

    // For the end of the program: ends the posts under way, which fail at once, and returns when
    // every one has returned. Every later post fails without starting.
    void stop();

private:
    struct Attempt;

    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_stopped = false;
    std::list<Attempt*> m_attempts;
};

} // namespace tabulon
