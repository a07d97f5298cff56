#include "metered_store.h"

namespace tabulon::service {

void MeteredStore::addFeedback(std::span<const FeedbackPost> posts) {
    m_metrics.batch(ServiceMetrics::Batch::Feedback, posts.size());
    counted("add_feedback", [&] { m_store.addFeedback(posts); });
}

std::vector<FeedbackRow> MeteredStore::listFeedback(std::int64_t afterId, std::size_t limit) {
    return counted("list_feedback", [&] { return m_store.listFeedback(afterId, limit); });
}

std::int64_t MeteredStore::feedbackCount() {
    return counted("feedback_count", [&] { return m_store.feedbackCount(); });
}

std::map<std::string, std::int64_t>
MeteredStore::feedbackCountsSince(std::span<const std::string> machines, std::int64_t since) {
    return counted("feedback_counts_since",
                   [&] { return m_store.feedbackCountsSince(machines, since); });
}

Release MeteredStore::release() {
    return counted("release", [&] { return m_store.release(); });
}

void MeteredStore::setRelease(const Release& release) {
    counted("set_release", [&] { m_store.setRelease(release); });
}

void MeteredStore::ping() {
    counted("ping", [&] { m_store.ping(); });
}

void MeteredStore::recordChecks(std::span<const CheckRecord> checks) {
    m_metrics.batch(ServiceMetrics::Batch::Checks, checks.size());
    counted("record_checks", [&] { m_store.recordChecks(checks); });
}

std::int64_t MeteredStore::checkCount() {
    return counted("check_count", [&] { return m_store.checkCount(); });
}

void MeteredStore::foldChecksBefore(std::int64_t before) {
    counted("fold_checks", [&] { m_store.foldChecksBefore(before); });
}

} // namespace tabulon::service
