#pragma once

#include "error_log.h"
#include "store.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace tabulon::service {

// Keeps what update checks record in memory and writes it in batches from a thread of its own,
// so that no answer waits on the disk. Records beyond `maxQueued` (the store has fallen far
// behind), and those of a batch the store refused, are dropped and counted rather than held
// without bound; the count goes to the error log as it grows. Once an hour it folds the records
// older than `keptSeconds` into daily counts, so that the store stays bounded too.
class CheckRecorder {
public:
    struct Options {
        std::chrono::milliseconds interval{1000};
        std::size_t maxQueued = 200000;
        std::int64_t keptSeconds = 90 * 86400;
        // Seconds since 1970; tests set the clock.
        std::function<std::int64_t()> now;
    };

    CheckRecorder(Store& store, Options options, ErrorLog& errors);
    // Writes what is queued, then stops.
    ~CheckRecorder();
    CheckRecorder(const CheckRecorder&) = delete;
    CheckRecorder& operator=(const CheckRecorder&) = delete;

    void record(CheckRecord check);
    // Every record dropped since the start.
    std::uint64_t dropped() const { return m_dropped; }
    // Records waiting for the next batch.
    std::size_t queued();

private:
    void run();
    void fold();
    void tellDropped();

    Store& m_store;
    Options m_options;
    ErrorLog& m_errors;
    std::uint64_t m_droppedTold = 0; // by the recorder's thread
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::vector<CheckRecord> m_queue;
    bool m_stopping = false;
    std::atomic<std::uint64_t> m_dropped{0};
    std::optional<std::int64_t> m_lastFold;
    std::thread m_thread;
};

// The update check's answer, read from the store every `interval` by a thread of its own, so
// that a release set by the admin command reaches every copy of the service within that time
// and no answer waits on the store.
class ReleaseCache {
public:
    ReleaseCache(Store& store, std::chrono::milliseconds interval, ErrorLog& errors);
    ~ReleaseCache();
    ReleaseCache(const ReleaseCache&) = delete;
    ReleaseCache& operator=(const ReleaseCache&) = delete;

    std::shared_ptr<const std::string> answer() const;

private:
    void refresh();

    Store& m_store;
    std::chrono::milliseconds m_interval;
    ErrorLog& m_errors;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::shared_ptr<const std::string> m_answer;
    bool m_stopping = false;
    std::thread m_thread;
};

} // namespace tabulon::service
