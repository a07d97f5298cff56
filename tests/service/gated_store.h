#pragma once

#include "service/store.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

namespace tabulon::service::test {

// A real store whose writes (and pings) can be held at a gate or made to fail, and which notes
// the size of every batch it was given.
class GatedStore final : public Store {
public:
    explicit GatedStore(std::unique_ptr<Store> store) : m_store(std::move(store)) {}

    void close() { setOpen(false); }
    void open() { setOpen(true); }
    void failWrites(bool fail) {
        const std::lock_guard lock(m_mutex);
        m_fail = fail;
    }
    // Waits, at most `bound`, until `count` writes have reached the gate.
    bool waitForWrites(std::size_t count, std::chrono::milliseconds bound) {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, bound, [&] { return m_arrived >= count; });
    }
    std::vector<std::size_t> feedbackBatches() {
        const std::lock_guard lock(m_mutex);
        return m_feedbackBatches;
    }

    void addFeedback(std::span<const FeedbackPost> posts) override {
        pass(posts.size(), true);
        m_store->addFeedback(posts);
    }
    void recordChecks(std::span<const CheckRecord> checks) override {
        pass(checks.size(), false);
        m_store->recordChecks(checks);
    }
    std::vector<FeedbackRow> listFeedback(std::int64_t afterId, std::size_t limit) override {
        return m_store->listFeedback(afterId, limit);
    }
    std::int64_t feedbackCount() override { return m_store->feedbackCount(); }
    std::map<std::string, std::int64_t> feedbackCountsSince(std::span<const std::string> machines,
                                                            std::int64_t since) override {
        const std::lock_guard lock(m_mutex);
        ++m_countQueries;
        return m_store->feedbackCountsSince(machines, since);
    }
    std::size_t countQueries() {
        const std::lock_guard lock(m_mutex);
        return m_countQueries;
    }
    Release release() override { return m_store->release(); }
    void setRelease(const Release& release) override { m_store->setRelease(release); }
    std::int64_t checkCount() override { return m_store->checkCount(); }
    void foldChecksBefore(std::int64_t before) override { m_store->foldChecksBefore(before); }
    void ping() override {
        pass(0, false);
        m_store->ping();
    }

private:
    void setOpen(bool open) {
        {
            const std::lock_guard lock(m_mutex);
            m_open = open;
        }
        m_changed.notify_all();
    }
    void pass(std::size_t size, bool feedback) {
        std::unique_lock lock(m_mutex);
        ++m_arrived;
        if (feedback) {
            m_feedbackBatches.push_back(size);
        }
        m_changed.notify_all();
        m_changed.wait(lock, [this] { return m_open; });
        if (m_fail) {
            throw StoreError("the disk is full");
        }
    }

    std::unique_ptr<Store> m_store;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_open = true;
    bool m_fail = false;
    std::size_t m_arrived = 0;
    std::size_t m_countQueries = 0;
    std::vector<std::size_t> m_feedbackBatches;
};

} // namespace tabulon::service::test
