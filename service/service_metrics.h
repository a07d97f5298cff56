#pragma once

#include "metrics.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <string_view>

namespace tabulon::service {

// The service's own metrics over one registry: requests by endpoint and status with their
// latency, the sizes of the batches written, and the store's failures. Levels kept by other
// parts (queue depths, dropped records) are registered on registry() as readings.
class ServiceMetrics {
public:
    ServiceMetrics();
    ServiceMetrics(const ServiceMetrics&) = delete;
    ServiceMetrics& operator=(const ServiceMetrics&) = delete;

    // `path` as requested; any path the service does not serve counts as "other".
    void request(std::string_view path, int status, std::chrono::nanoseconds elapsed);
    enum class Batch { Feedback, Checks };
    void batch(Batch kind, std::size_t rows);
    void storeError(std::string_view operation, std::uint64_t count = 1);

    MetricsRegistry& registry() { return m_registry; }

private:
    static constexpr std::array<std::string_view, 5> kEndpoints = {"check", "feedback", "healthz",
                                                                   "metrics", "other"};
    static constexpr std::array<int, 8> kStatuses = {200, 400, 404, 405, 413, 415, 429, 503};

    MetricsRegistry m_registry;
    // The usual pairs found without the registry's lock.
    std::array<std::array<Counter*, kStatuses.size()>, kEndpoints.size()> m_requests{};
    std::array<Histogram*, kEndpoints.size()> m_latency{};
    std::array<Histogram*, 2> m_batches{};
};

} // namespace tabulon::service
