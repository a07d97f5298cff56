/*
 * A background thread pings the store whenever a caller has raised m_asked, and publishes the
 * result by raising m_answered. Both counters, guarded by m_mutex, tie each caller to a ping that
 * began after it asked.
 */
#include "health_probe.h"

namespace tabulon::service {

HealthProbe::HealthProbe(Store& store, std::chrono::milliseconds deadline)
    : m_store(store), m_deadline(deadline), m_thread([this] { run(); }) {}

HealthProbe::~HealthProbe() {
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_all();
    m_thread.join();
}

bool HealthProbe::storeReachable() {
    std::unique_lock lock(m_mutex);
    const std::uint64_t ticket = ++m_asked;
    m_changed.notify_all();
    return m_changed.wait_for(lock, m_deadline, [&] { return m_answered >= ticket; }) &&
           m_reachable;
}

void HealthProbe::run() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [this] { return m_stopping || m_asked > m_answered; });
        if (m_stopping) {
            return;
        }
        // Fixed before the lock is released: with m_asked at 3, a caller arriving during the ping
        // takes ticket 4 and needs another round.
        const std::uint64_t covers = m_asked;
        lock.unlock();
        bool reachable = true;
        try {
            m_store.ping();
        } catch (const StoreError&) {
            reachable = false;
        }
        lock.lock();
        m_answered = covers;
        m_reachable = reachable;
        m_changed.notify_all();
    }
}

} // namespace tabulon::service
