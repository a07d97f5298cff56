#pragma once

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <set>
#include <thread>
#include <utility>

namespace tabulon::service {

// Ends every connection whose request has not come whole in time, however steadily its bytes
// trickle in: a time-out that restarts with each byte lets one byte every few seconds hold a
// connection for ever. The connections are known by their sockets, which it shuts down and
// never closes: their owner does that, after clear().
class RequestDeadlines {
public:
    explicit RequestDeadlines(std::chrono::milliseconds allowed);
    // Shuts nothing down any more.
    ~RequestDeadlines();
    RequestDeadlines(const RequestDeadlines&) = delete;
    RequestDeadlines& operator=(const RequestDeadlines&) = delete;

    // The connection waits for a request from now on: when it opens, and after each answer.
    void await(int socket);
    // No limit: its request has come whole and is being answered, or the connection is closing
    // (called before its socket is closed, so that a new connection on that number is never shut).
    void clear(int socket);

private:
    using Clock = std::chrono::steady_clock;

    void drop(int socket);
    void watch();

    const std::chrono::milliseconds m_allowed;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::map<int, Clock::time_point> m_due;
    std::set<std::pair<Clock::time_point, int>> m_order;
    bool m_ending = false;
    std::thread m_watcher;
};

} // namespace tabulon::service
