#pragma once

#include "store.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

namespace tabulon::service {

// Whether the store answers, asked from a thread of its own: a store that hangs costs the asker
// the deadline and nothing more, and askers that come while a probe runs share its answer.
class HealthProbe {
public:
    HealthProbe(Store& store, std::chrono::milliseconds deadline);
    // Waits for a probe under way to end.
    ~HealthProbe();
    HealthProbe(const HealthProbe&) = delete;
    HealthProbe& operator=(const HealthProbe&) = delete;

    // True when the store answered a probe begun after this call, within the deadline.
    bool storeReachable();

private:
    void run();

    Store& m_store;
    std::chrono::milliseconds m_deadline;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::uint64_t m_asked = 0;
    std::uint64_t m_answered = 0;
    bool m_reachable = false;
    bool m_stopping = false;
    std::thread m_thread;
};

} // namespace tabulon::service
