/*
 * Keeps counters, histograms and read-on-demand values by name and labels, and writes them as
 * Prometheus text. Registering finds or creates a series under the registry's mutex and, for
 * counters and histograms, hands back a reference the caller then counts into with relaxed
 * atomics, without the mutex. text() takes the same mutex, walks the families in name order and
 * samples each value as it goes, so counting may continue while it writes.
 */
#include "metrics.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace tabulon::service {

namespace {

// Digits may follow but not lead: "http_2xx" passes, "2xx" and the empty name don't.
bool validName(std::string_view name) {
    const auto first = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':';
    };
    return !name.empty() && first(name.front()) &&
           std::all_of(name.begin() + 1, name.end(),
                       [&](char c) { return first(c) || (c >= '0' && c <= '9'); });
}

// Help text escapes backslash and line feed; a label value the double quote as well.
std::string escaped(std::string_view text, bool quote) {
    // One pass over the input, so a backslash added here is never escaped again. With `quote` set,
    // a"b becomes a\"b; without it the text stays as it is.
    std::string result;
    for (const char c : text) {
        if (c == '\\') {
            result += "\\\\";
        } else if (c == '\n') {
            result += "\\n";
        } else if (c == '"' && quote) {
            result += "\\\"";
        } else {
            result += c;
        }
    }
    return result;
}

std::string number(double value) {
    // std::to_chars would write "inf" and "nan", which is not how the exposition format spells
    // them.
    if (std::isinf(value)) {
        return value > 0 ? "+Inf" : "-Inf";
    }
    if (std::isnan(value)) {
        return "NaN";
    }
    char text[32];
    // Gives the shortest digits that read back as the same double, whatever the locale: 0.25
    // becomes "0.25". The longest such text has 24 characters, so the buffer suffices; no NUL is
    // written, hence the end pointer.
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

// Labels endpoint=check with `le` 0.5 give {endpoint="check",le="0.5"}. With neither, the result
// is empty and the metric's name stands bare.
std::string labelText(const MetricLabels& labels, const std::string& le = {}) {
    if (labels.empty() && le.empty()) {
        return {};
    }
    std::string text = "{";
    for (const auto& [name, value] : labels) {
        text += (text.size() > 1 ? "," : "") + name + "=\"" + escaped(value, true) + '"';
    }
    if (!le.empty()) {
        text += std::string(text.size() > 1 ? "," : "") + "le=\"" + le + '"';
    }
    return text + '}';
}

} // namespace

// One bucket more than there are bounds, for values above the last. m_bounds is declared before
// m_buckets, so its size is already the final one here.
Histogram::Histogram(std::vector<double> bounds)
    : m_bounds(std::move(bounds)),
      m_buckets(std::make_unique<std::atomic<std::uint64_t>[]>(m_bounds.size() + 1)) {
    // is_sorted lets equal neighbours through, so adjacent_find refuses them: {1, 1, 2} throws. No
    // bounds at all is accepted and leaves a single bucket.
    if (!std::is_sorted(m_bounds.begin(), m_bounds.end()) ||
        std::adjacent_find(m_bounds.begin(), m_bounds.end()) != m_bounds.end()) {
        throw std::logic_error("a histogram's bounds must rise");
    }
}

void Histogram::observe(double value) {
    // Finds the first bound not below the value, so a value equal to a bound belongs to that
    // bound's bucket. With bounds 0.1 and 0.5, 0.1 goes to bucket 0, 0.3 to 1 and 0.7 to 2.
    const auto bucket =
        std::lower_bound(m_bounds.begin(), m_bounds.end(), value) - m_bounds.begin();
    m_buckets[static_cast<std::size_t>(bucket)].fetch_add(1, std::memory_order_relaxed);
    // A separate atomic from the bucket: a reader between the two steps sees the observation
    // counted but not yet summed.
    m_sum.fetch_add(value, std::memory_order_relaxed);
}

std::vector<std::uint64_t> Histogram::bucketCounts() const {
    std::vector<std::uint64_t> counts(m_bounds.size() + 1);
    for (std::size_t i = 0; i < counts.size(); ++i) {
        counts[i] = m_buckets[i].load(std::memory_order_relaxed);
    }
    return counts;
}

// The caller must hold m_mutex. The reference points into a vector and lasts only until another
// series joins the family, so callers give out the heap-allocated counter or histogram instead,
// whose address doesn't move.
MetricsRegistry::Series& MetricsRegistry::series(const std::string& name, const std::string& help,
                                                 Type type, const MetricLabels& labels) {
    if (!validName(name) || !std::all_of(labels.begin(), labels.end(), [](const auto& label) {
            return validName(label.first);
        })) {
        throw std::logic_error("not a metric or label name: " + name);
    }
    // An existing family is left as it is, so the help text of the first registration stays.
    auto [family, fresh] = m_families.try_emplace(name, Family{type, help, {}});
    if (!fresh && family->second.type != type) {
        throw std::logic_error("the metric " + name + " is of another type");
    }
    for (Series& existing : family->second.series) {
        // Order matters: the same pairs in another order make a second series.
        if (existing.labels == labels) {
            return existing;
        }
    }
    return family->second.series.emplace_back(Series{labels, nullptr, nullptr, nullptr});
}

Counter& MetricsRegistry::counter(const std::string& name, const std::string& help,
                                  MetricLabels labels) {
    const std::lock_guard lock(m_mutex);
    Series& found = series(name, help, Type::Counter, labels);
    if (!found.counter) {
        // A series has one source for its value, either a Counter or a function; counterReading
        // refuses the opposite case.
        if (found.read) {
            throw std::logic_error("the metric " + name + " is read, not counted");
        }
        found.counter = std::make_unique<Counter>();
    }
    return *found.counter;
}

Histogram& MetricsRegistry::histogram(const std::string& name, const std::string& help,
                                      const std::vector<double>& bounds, MetricLabels labels) {
    // Made before the lookup, so bounds that don't rise throw before any family or series is
    // added. It is discarded if the series already has a histogram.
    auto made = std::make_unique<Histogram>(bounds);
    const std::lock_guard lock(m_mutex);
    Series& found = series(name, help, Type::Histogram, labels);
    if (!found.histogram) {
        found.histogram = std::move(made);
    } else if (found.histogram->bounds() != bounds) {
        throw std::logic_error("the histogram " + name + " has other bounds");
    }
    return *found.histogram;
}

void MetricsRegistry::counterReading(const std::string& name, const std::string& help,
                                     std::function<double()> read, MetricLabels labels) {
    const std::lock_guard lock(m_mutex);
    Series& found = series(name, help, Type::Counter, labels);
    if (found.counter) {
        throw std::logic_error("the metric " + name + " is counted, not read");
    }
    // Registering the same series again replaces the earlier function.
    found.read = std::move(read);
}

void MetricsRegistry::gaugeReading(const std::string& name, const std::string& help,
                                   std::function<double()> read, MetricLabels labels) {
    const std::lock_guard lock(m_mutex);
    series(name, help, Type::Gauge, labels).read = std::move(read);
}

std::string MetricsRegistry::text() const {
    // Held while the reading functions run, so none of them may register a metric here or call
    // text(): the mutex isn't recursive.
    const std::lock_guard lock(m_mutex);
    std::string text;
    for (const auto& [name, family] : m_families) {
        // In the order of Type, whose value is the index.
        static constexpr const char* kTypeNames[] = {"counter", "gauge", "histogram"};
        text += "# HELP " + name + ' ' + escaped(family.help, false) + '\n';
        text += "# TYPE " + name + ' ' + kTypeNames[static_cast<int>(family.type)] + '\n';
        for (const Series& series : family.series) {
            if (series.histogram) {
                const std::vector<std::uint64_t> counts = series.histogram->bucketCounts();
                const std::vector<double>& bounds = series.histogram->bounds();
                // Each bucket is read once, so the buckets and the count always agree.
                std::uint64_t cumulative = 0;
                for (std::size_t i = 0; i < counts.size(); ++i) {
                    // Prometheus buckets include all lower ones: counts 2, 3 and 1 are written as
                    // 2, 5 and 6, and 6 is also the _count.
                    cumulative += counts[i];
                    const std::string le = i < bounds.size() ? number(bounds[i]) : "+Inf";
                    text += name + "_bucket" + labelText(series.labels, le) + ' ' +
                            std::to_string(cumulative) + '\n';
                }
                text += name + "_sum" + labelText(series.labels) + ' ' +
                        number(series.histogram->sum()) + '\n';
                text += name + "_count" + labelText(series.labels) + ' ' +
                        std::to_string(cumulative) + '\n';
            } else {
                const std::string value = series.counter ? std::to_string(series.counter->value())
                                                         : number(series.read());
                text += name + labelText(series.labels) + ' ' + value + '\n';
            }
        }
    }
    return text;
}

} // namespace tabulon::service
