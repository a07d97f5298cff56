#include "service_metrics.h"

#include "protocol/service_paths.h"

#include <algorithm>
#include <string>

namespace tabulon::service {

namespace {

constexpr const char* kRequests = "tabulon_http_requests_total";
constexpr const char* kRequestsHelp = "HTTP requests answered, by endpoint and status.";

std::size_t endpointIndex(std::string_view path) {
    if (path == kCheckPath) {
        return 0;
    }
    if (path == kFeedbackPath) {
        return 1;
    }
    if (path == "/healthz") {
        return 2;
    }
    return path == "/metrics" ? 3 : 4;
}

} // namespace

ServiceMetrics::ServiceMetrics() {
    const std::vector<double> seconds = {0.0005, 0.001, 0.0025, 0.005, 0.01, 0.025, 0.05,
                                         0.1,    0.25,  0.5,    1,     2.5,  5,     10};
    for (std::size_t e = 0; e < kEndpoints.size(); ++e) {
        const std::string endpoint(kEndpoints[e]);
        for (std::size_t s = 0; s < kStatuses.size(); ++s) {
            m_requests[e][s] = &m_registry.counter(
                kRequests, kRequestsHelp,
                {{"endpoint", endpoint}, {"status", std::to_string(kStatuses[s])}});
        }
        m_latency[e] = &m_registry.histogram("tabulon_http_request_duration_seconds",
                                             "Time from a request's head to its answer.", seconds,
                                             {{"endpoint", endpoint}});
    }
    const std::vector<double> rows = {1,   2,   5,    10,   20,    50,    100,
                                      200, 500, 1000, 5000, 20000, 100000};
    const std::pair<Batch, const char*> kinds[] = {{Batch::Feedback, "feedback"},
                                                   {Batch::Checks, "checks"}};
    for (const auto& [kind, name] : kinds) {
        m_batches[static_cast<std::size_t>(kind)] = &m_registry.histogram(
            "tabulon_store_batch_rows", "Rows written to the store in one transaction.", rows,
            {{"kind", name}});
    }
}

void ServiceMetrics::request(std::string_view path, int status, std::chrono::nanoseconds elapsed) {
    const std::size_t endpoint = endpointIndex(path);
    const auto known = std::find(kStatuses.begin(), kStatuses.end(), status);
    if (known != kStatuses.end()) {
        m_requests[endpoint][static_cast<std::size_t>(known - kStatuses.begin())]->add();
    } else {
        m_registry
            .counter(kRequests, kRequestsHelp,
                     {{"endpoint", std::string(kEndpoints[endpoint])},
                      {"status", std::to_string(status)}})
            .add();
    }
    m_latency[endpoint]->observe(std::chrono::duration<double>(elapsed).count());
}

void ServiceMetrics::batch(Batch kind, std::size_t rows) {
    m_batches[static_cast<std::size_t>(kind)]->observe(static_cast<double>(rows));
}

void ServiceMetrics::storeError(std::string_view operation, std::uint64_t count) {
    m_registry
        .counter("tabulon_store_errors_total", "Calls to the store that failed, by operation.",
                 {{"operation", std::string(operation)}})
        .add(count);
}

} // namespace tabulon::service
