#pragma once

#include "error_log.h"
#include "store.h"

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>

namespace tabulon::service {

// Stores feedback posts by group commit: one writer thread takes every post that is waiting,
// checks each machine's daily count, stores the accepted ones in one transaction and only then
// releases their callers. A post is therefore answered "OK" only once its row is durable, and a
// commit's cost is shared by every post that came while the previous one ran.
class FeedbackWriter {
public:
    // Refused: the post can't be stored as it is (see checkStorable); it alone is refused.
    enum class Outcome { Stored, Limited, Refused, Failed };

    struct Options {
        // Posts a machine may make in any 24 hours; 0 for no limit.
        std::int64_t postsPerDay = 20;
        std::size_t maxBatch = 1000;
        // Seconds since 1970; tests set the clock.
        std::function<std::int64_t()> now;
        // How long after its arrival a post may wait for its batch; then it counts as failed.
        std::chrono::milliseconds deadline{5000};
    };

    FeedbackWriter(Store& store, Options options, ErrorLog& errors);
    // Stores what is waiting, then stops.
    ~FeedbackWriter();
    FeedbackWriter(const FeedbackWriter&) = delete;
    FeedbackWriter& operator=(const FeedbackWriter&) = delete;

    // Blocks until the post's batch is committed or refused, or until the deadline counted from
    // `arrived`: then the post is Failed, and withdrawn unless its batch has begun (a batch held
    // up in the store may still store it). Sets the post's receiving time.
    Outcome
    submit(FeedbackPost post,
           std::chrono::steady_clock::time_point arrived = std::chrono::steady_clock::now());

    // Posts waiting for the next batch (those of the batch being written not counted).
    std::size_t waiting();

private:
    struct Pending {
        std::uint64_t number = 0;
        FeedbackPost post;
        std::promise<Outcome> outcome;
    };

    void run();
    void write(std::deque<Pending>& batch);

    Store& m_store;
    Options m_options;
    ErrorLog& m_errors;
    std::mutex m_mutex;
    std::condition_variable m_waiting;
    std::deque<Pending> m_queue;
    std::uint64_t m_submitted = 0;
    bool m_stopping = false;
    std::thread m_thread;
};

} // namespace tabulon::service
