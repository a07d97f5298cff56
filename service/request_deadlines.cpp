#include "service/request_deadlines.h"

#include <sys/socket.h>

namespace tabulon::service {

RequestDeadlines::RequestDeadlines(std::chrono::milliseconds allowed)
    : m_allowed(allowed), m_watcher([this] { watch(); }) {}

RequestDeadlines::~RequestDeadlines() {
    {
        const std::lock_guard lock(m_mutex);
        m_ending = true;
    }
    m_changed.notify_one();
    m_watcher.join();
}

void RequestDeadlines::await(int socket) {
    const Clock::time_point due = Clock::now() + m_allowed;
    bool first = false;
    {
        const std::lock_guard lock(m_mutex);
        drop(socket);
        m_due.emplace(socket, due);
        m_order.emplace(due, socket);
        first = m_order.begin()->second == socket;
    }
    if (first) {
        m_changed.notify_one();
    }
}

void RequestDeadlines::clear(int socket) {
    const std::lock_guard lock(m_mutex);
    drop(socket);
}

void RequestDeadlines::drop(int socket) {
    const auto found = m_due.find(socket);
    if (found != m_due.end()) {
        m_order.erase({found->second, socket});
        m_due.erase(found);
    }
}

void RequestDeadlines::watch() {
    std::unique_lock lock(m_mutex);
    while (!m_ending) {
        if (m_order.empty()) {
            m_changed.wait(lock);
            continue;
        }
        const auto [due, socket] = *m_order.begin();
        if (Clock::now() < due) {
            m_changed.wait_until(lock, due);
            continue;
        }
        // The connection's own loop then reads the end of its stream and closes it.
        shutdown(socket, SHUT_RDWR);
        drop(socket);
    }
}

} // namespace tabulon::service
