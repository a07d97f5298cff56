#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tabulon::service {

// A label's name and value, as Prometheus shows them: name{endpoint="check",status="200"}.
using MetricLabels = std::vector<std::pair<std::string, std::string>>;

// A count that only rises. Safe from any thread, without a lock.
class Counter {
public:
    void add(std::uint64_t amount = 1) { m_value.fetch_add(amount, std::memory_order_relaxed); }
    std::uint64_t value() const { return m_value.load(std::memory_order_relaxed); }

private:
    std::atomic<std::uint64_t> m_value{0};
};

// Observations counted into fixed buckets (each the observations up to its upper bound), with
// their sum. Safe from any thread, without a lock.
class Histogram {
public:
    // `bounds` rise; an observation above the last one is counted in +Inf alone.
    explicit Histogram(std::vector<double> bounds);
    void observe(double value);

    const std::vector<double>& bounds() const { return m_bounds; }
    // Per bucket, not cumulative; the last one is above every bound.
    std::vector<std::uint64_t> bucketCounts() const;
    double sum() const { return m_sum.load(std::memory_order_relaxed); }

private:
    std::vector<double> m_bounds;
    std::unique_ptr<std::atomic<std::uint64_t>[]> m_buckets;
    std::atomic<double> m_sum{0};
};

// The service's metrics by name, written in Prometheus's text exposition format (0.0.4).
// Registering takes a lock; counting into what was registered does not. A name asked for again
// with the same labels gives the same metric; one registered as another type is a logic_error.
class MetricsRegistry {
public:
    Counter& counter(const std::string& name, const std::string& help, MetricLabels labels = {});
    Histogram& histogram(const std::string& name, const std::string& help,
                         const std::vector<double>& bounds, MetricLabels labels = {});
    // A value read when the metrics are written: a count or a level kept elsewhere.
    void counterReading(const std::string& name, const std::string& help,
                        std::function<double()> read, MetricLabels labels = {});
    void gaugeReading(const std::string& name, const std::string& help,
                      std::function<double()> read, MetricLabels labels = {});

    std::string text() const;

private:
    enum class Type { Counter, Gauge, Histogram };
    struct Series {
        MetricLabels labels;
        std::unique_ptr<Counter> counter;
        std::unique_ptr<Histogram> histogram;
        std::function<double()> read;
    };
    struct Family {
        Type type;
        std::string help;
        std::vector<Series> series;
    };

    Series& series(const std::string& name, const std::string& help, Type type,
                   const MetricLabels& labels);

    mutable std::mutex m_mutex;
    std::map<std::string, Family> m_families;
};

// The content type of MetricsRegistry::text().
inline constexpr std::string_view kMetricsContentType = "text/plain; version=0.0.4; charset=utf-8";

} // namespace tabulon::service
