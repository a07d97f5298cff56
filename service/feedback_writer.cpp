#include "feedback_writer.h"

#include "service/requests.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace tabulon::service {

namespace {

constexpr std::int64_t kDaySeconds = 24 * 60 * 60;

} // namespace

FeedbackWriter::FeedbackWriter(Store& store, Options options, ErrorLog& errors)
    : m_store(store), m_options(std::move(options)), m_errors(errors), m_thread([this] { run(); }) {
}

FeedbackWriter::~FeedbackWriter() {
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_waiting.notify_one();
    m_thread.join();
}

FeedbackWriter::Outcome FeedbackWriter::submit(FeedbackPost post,
                                               std::chrono::steady_clock::time_point arrived) {
    post.receivedAt = m_options.now();
    std::future<Outcome> outcome;
    std::uint64_t number = 0;
    {
        const std::lock_guard lock(m_mutex);
        if (m_stopping) {
            return Outcome::Failed;
        }
        number = ++m_submitted;
        m_queue.push_back(Pending{number, std::move(post), {}});
        outcome = m_queue.back().outcome.get_future();
    }
    m_waiting.notify_one();
    if (outcome.wait_until(arrived + m_options.deadline) == std::future_status::ready) {
        return outcome.get();
    }
    const std::lock_guard lock(m_mutex);
    const auto mine =
        std::find_if(m_queue.begin(), m_queue.end(),
                     [number](const Pending& pending) { return pending.number == number; });
    if (mine != m_queue.end()) {
        m_queue.erase(mine);
    }
    return Outcome::Failed;
}

std::size_t FeedbackWriter::waiting() {
    const std::lock_guard lock(m_mutex);
    return m_queue.size();
}

void FeedbackWriter::run() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_waiting.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
        if (m_queue.empty()) {
            return;
        }
        std::deque<Pending> batch;
        while (!m_queue.empty() && batch.size() < m_options.maxBatch) {
            batch.push_back(std::move(m_queue.front()));
            m_queue.pop_front();
        }
        lock.unlock();
        write(batch);
        lock.lock();
    }
}

void FeedbackWriter::write(std::deque<Pending>& batch) {
    std::vector<Outcome> outcomes(batch.size(), Outcome::Stored);
    try {
        // A row the store would refuse fails the whole transaction, and its machine the count
        // query: it is refused here alone, before either.
        std::set<std::string> machines;
        for (std::size_t i = 0; i < batch.size(); ++i) {
            try {
                checkStorable(batch[i].post);
                machines.insert(batch[i].post.machine);
            } catch (const BadRequest&) {
                outcomes[i] = Outcome::Refused;
            }
        }
        // The count of each machine in the store, asked once for the batch, plus what this
        // batch already accepted. The window starts from the batch's first post, the earliest.
        std::map<std::string, std::int64_t> counts;
        if (m_options.postsPerDay > 0 && !machines.empty()) {
            const std::vector<std::string> asked(machines.begin(), machines.end());
            counts =
                m_store.feedbackCountsSince(asked, batch.front().post.receivedAt - kDaySeconds + 1);
        }
        std::vector<FeedbackPost> accepted;
        for (std::size_t i = 0; i < batch.size(); ++i) {
            if (outcomes[i] == Outcome::Refused) {
                continue;
            }
            const FeedbackPost& post = batch[i].post;
            if (m_options.postsPerDay > 0) {
                std::int64_t& count = counts[post.machine];
                if (count >= m_options.postsPerDay) {
                    outcomes[i] = Outcome::Limited;
                    continue;
                }
                ++count;
            }
            accepted.push_back(post);
        }
        if (!accepted.empty()) {
            m_store.addFeedback(accepted);
        }
    } catch (const StoreError& error) {
        m_errors.error(std::string("feedback not stored: ") + error.what());
        for (Outcome& outcome : outcomes) {
            if (outcome == Outcome::Stored) {
                outcome = Outcome::Failed;
            }
        }
    }
    for (std::size_t i = 0; i < batch.size(); ++i) {
        batch[i].outcome.set_value(outcomes[i]);
    }
}

} // namespace tabulon::service
