/*
 * Passes store calls on to the wrapped store and reports to the metrics along the way. The two
 * batch writes report their size first; a StoreError from the wrapped store is counted under the
 * operation's name and thrown on, so callers see the same results and failures as without the
 * wrapper. The name table and the Operation enumeration share one order, which ties an error to
 * its series.
 */
#include "metered_store.h"

#include <iterator>
#include <string_view>

namespace tabulon::service {

namespace {

// As the metrics name them, in the order of MeteredStore::Operation.
constexpr std::string_view kOperationNames[] = {
    "add_feedback", "list_feedback", "feedback_count", "feedback_counts_since", "release",
    "set_release",  "ping",          "record_checks",  "check_count",           "fold_checks",
};
// Catches a missing or surplus name but not two swapped ones: a new operation needs its name at
// the same position as its enumerator, and kOperations raised.
static_assert(std::size(kOperationNames) == MeteredStore::kOperations);

} // namespace

MeteredStore::MeteredStore(Store& store, ServiceMetrics& metrics)
    : m_store(store), m_metrics(metrics) {
    // Every series is there from the start, at 0, so that a rate over it never begins empty.
    for (const std::string_view name : kOperationNames) {
        m_metrics.storeError(name, 0);
    }
}

void MeteredStore::failed(Operation operation) {
    // The enumerator is the index: Operation::Release is 4, and entry 4 is "release".
    m_metrics.storeError(kOperationNames[static_cast<std::size_t>(operation)]);
}

void MeteredStore::addFeedback(std::span<const FeedbackPost> posts) {
    // Reported before the write, so a batch that then fails is in the size metrics too.
    m_metrics.batch(ServiceMetrics::Batch::Feedback, posts.size());
    counted(Operation::AddFeedback, [&] { m_store.addFeedback(posts); });
}

std::vector<FeedbackRow> MeteredStore::listFeedback(std::int64_t afterId, std::size_t limit) {
    return counted(Operation::ListFeedback, [&] { return m_store.listFeedback(afterId, limit); });
}

std::int64_t MeteredStore::feedbackCount() {
    return counted(Operation::FeedbackCount, [&] { return m_store.feedbackCount(); });
}

std::map<std::string, std::int64_t>
MeteredStore::feedbackCountsSince(std::span<const std::string> machines, std::int64_t since) {
    return counted(Operation::FeedbackCountsSince,
                   [&] { return m_store.feedbackCountsSince(machines, since); });
}

Release MeteredStore::release() {
    return counted(Operation::Release, [&] { return m_store.release(); });
}

void MeteredStore::setRelease(const Release& release) {
    counted(Operation::SetRelease, [&] { m_store.setRelease(release); });
}

void MeteredStore::ping() {
    counted(Operation::Ping, [&] { m_store.ping(); });
}

void MeteredStore::recordChecks(std::span<const CheckRecord> checks) {
    // As in addFeedback, the size is reported whether or not the write succeeds.
    m_metrics.batch(ServiceMetrics::Batch::Checks, checks.size());
    counted(Operation::RecordChecks, [&] { m_store.recordChecks(checks); });
}

std::int64_t MeteredStore::checkCount() {
    return counted(Operation::CheckCount, [&] { return m_store.checkCount(); });
}

void MeteredStore::foldChecksBefore(std::int64_t before) {
    counted(Operation::FoldChecks, [&] { m_store.foldChecksBefore(before); });
}

} // namespace tabulon::service
