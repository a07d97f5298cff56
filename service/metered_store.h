#pragma once

#include "service_metrics.h"
#include "store.h"

namespace tabulon::service {

// A store that tells the metrics the size of every batch written through it and every failure,
// and otherwise passes each call on.
class MeteredStore final : public Store {
public:
    MeteredStore(Store& store, ServiceMetrics& metrics);

    void addFeedback(std::span<const FeedbackPost> posts) override;
    std::vector<FeedbackRow> listFeedback(std::int64_t afterId, std::size_t limit) override;
    std::int64_t feedbackCount() override;
    std::map<std::string, std::int64_t> feedbackCountsSince(std::span<const std::string> machines,
                                                            std::int64_t since) override;
    Release release() override;
    void setRelease(const Release& release) override;
    void ping() override;
    void recordChecks(std::span<const CheckRecord> checks) override;
    std::int64_t checkCount() override;
    void foldChecksBefore(std::int64_t before) override;

    // The calls whose failures the metrics count, each by its name.
    enum class Operation {
        AddFeedback,
        ListFeedback,
        FeedbackCount,
        FeedbackCountsSince,
        Release,
        SetRelease,
        Ping,
        RecordChecks,
        CheckCount,
        FoldChecks
    };
    static constexpr std::size_t kOperations = 10;

private:
    template <typename Call> auto counted(Operation operation, Call&& call) {
        try {
            return call();
        } catch (const StoreError&) {
            failed(operation);
            throw;
        }
    }
    void failed(Operation operation);

    Store& m_store;
    ServiceMetrics& m_metrics;
};

} // namespace tabulon::service
