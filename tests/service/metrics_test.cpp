/*
 * Checks the metrics registry through the text it writes rather than its internals. Most tests
 * fill a MetricsRegistry, hand registry.text() to parse, and look up the numbers in the resulting
 * Exposition by sample name and exact label set. The parser throws on most malformed lines and on
 * a sample ahead of its TYPE, so a formatting error fails whichever test produced it. The last
 * test instead feeds the registry bad names, labels and bounds and expects std::logic_error.
 */
#include "service/metrics.h"

#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace tabulon::service {
namespace {

struct Sample {
    std::string name;
    std::map<std::string, std::string> labels;
    double value = 0;
};

struct Exposition {
    std::map<std::string, std::string> types;
    std::map<std::string, std::string> help;
    std::vector<Sample> samples;

    // The whole label map must match, so a sample with one label more or fewer is not found. A
    // missing sample throws instead of returning 0, which keeps a counter written as 0 distinct
    // from one that was not written.
    double value(const std::string& name, const std::map<std::string, std::string>& labels) const {
        for (const Sample& sample : samples) {
            if (sample.name == name && sample.labels == labels) {
                return sample.value;
            }
        }
        throw std::runtime_error("no sample " + name);
    }
};

// Moves the caller's position along and leaves it on the end character, not past it. An escaped
// quote does not end the value, because the backslash and the character after it are consumed
// together.
std::string unescape(std::string_view text, std::size_t& at, char end) {
    std::string result;
    while (at < text.size() && text[at] != end) {
        if (text[at] == '\\') {
            // The checked at() throws std::out_of_range when a backslash is the last character.
            const char next = text.at(++at);
            if (next != '\\' && next != 'n' && next != '"') {
                throw std::runtime_error("bad escape");
            }
            result += next == 'n' ? '\n' : next;
        } else {
            result += text[at];
        }
        ++at;
    }
    // A label value needs its closing quote. Text ended by a newline may simply run out, since
    // parse has already cut the newline off the line.
    if (end != '\n' && at >= text.size()) {
        throw std::runtime_error("unterminated value");
    }
    return result;
}

// A strict reader of the text format: every line a comment of HELP or TYPE, or one sample, each
// sample of a family whose TYPE came first; a histogram's samples are NAME_bucket, _sum, _count.
Exposition parse(const std::string& text) {
    Exposition out;
    std::size_t at = 0;
    EXPECT_TRUE(text.empty() || text.back() == '\n');
    while (at < text.size()) {
        const std::size_t end = text.find('\n', at);
        const std::string line = text.substr(at, end - at);
        at = end + 1;
        if (line.rfind("# ", 0) == 0) {
            // For "# TYPE queue_depth gauge" the space found is at 6, so nameStart is 7 and the
            // keyword is the 7 - 3 = 4 characters from index 2.
            const std::size_t nameStart = line.find(' ', 2) + 1;
            const std::size_t nameEnd = line.find(' ', nameStart);
            const std::string keyword = line.substr(2, nameStart - 3);
            const std::string name = line.substr(nameStart, nameEnd - nameStart);
            std::size_t valueAt = nameEnd + 1;
            const std::string rest = unescape(line, valueAt, '\n');
            (keyword == "TYPE" ? out.types : out.help)[name] = rest;
            continue;
        }
        Sample sample;
        const std::size_t nameEnd = line.find_first_of("{ ");
        sample.name = line.substr(0, nameEnd);
        std::size_t position = nameEnd;
        if (line[position] == '{') {
            ++position;
            // Each round reads one name="value" pair. Skipping two characters at equals lands on
            // the value's first character, unescape stops on the closing quote, and the step after
            // it reaches a comma or the closing brace. The checked at() throws if the line ends
            // early.
            while (line.at(position) != '}') {
                const std::size_t equals = line.find("=\"", position);
                const std::string label = line.substr(position, equals - position);
                position = equals + 2;
                sample.labels[label] = unescape(line, position, '"');
                ++position;
                if (line.at(position) == ',') {
                    ++position;
                }
            }
            ++position;
        }
        if (line.at(position) != ' ') {
            throw std::runtime_error("no space before the value: " + line);
        }
        const std::string value = line.substr(position + 1);
        // Stays 0 for +Inf, where stod is not called, so the check below exempts that spelling.
        // For other values it must reach the end: "12x" gives 2 of 3 and is refused.
        std::size_t used = 0;
        sample.value =
            value == "+Inf" ? std::numeric_limits<double>::infinity() : std::stod(value, &used);
        if (value != "+Inf" && used != value.size()) {
            throw std::runtime_error("not a number: " + line);
        }
        std::string family = sample.name;
        // A suffix is dropped only if the shorter name is a known histogram, so
        // latency_seconds_bucket belongs to latency_seconds while a counter that happens to end in
        // _count keeps its full name. Testing count first keeps operator[] from inserting an empty
        // type.
        for (const char* suffix : {"_bucket", "_sum", "_count"}) {
            const std::string s(suffix);
            if (family.size() > s.size() && family.ends_with(s) &&
                out.types.count(family.substr(0, family.size() - s.size())) != 0 &&
                out.types[family.substr(0, family.size() - s.size())] == "histogram") {
                family.resize(family.size() - s.size());
            }
        }
        if (out.types.count(family) == 0) {
            throw std::runtime_error("a sample before its TYPE: " + line);
        }
        out.samples.push_back(sample);
    }
    return out;
}

TEST(Metrics, CountersAndReadingsAreWrittenWithTheirLabelsAndHelpEscaped) {
    MetricsRegistry registry;
    registry.counter("requests_total", "Requests answered.", {{"status", "200"}}).add(3);
    // The same name and labels must reach the same counter, so 3 + 1 is read back as 4.
    registry.counter("requests_total", "Requests answered.", {{"status", "200"}}).add();
    // Never added to, yet it must still be written, with the value 0.
    registry.counter("requests_total", "Requests answered.", {{"status", "503"}});
    registry.counter("odd_total", "A \\ and a\nsecond line.", {{"v", "a\"b\\c\nd"}}).add(7);
    registry.counterReading("dropped_total", "Dropped.", [] { return 12.0; });
    registry.gaugeReading("queue_depth", "Waiting.", [] { return 0.25; }, {{"queue", "feedback"}});

    const Exposition metrics = parse(registry.text());
    EXPECT_EQ(metrics.types.at("requests_total"), "counter");
    EXPECT_EQ(metrics.types.at("queue_depth"), "gauge");
    EXPECT_EQ(metrics.value("requests_total", {{"status", "200"}}), 4);
    EXPECT_EQ(metrics.value("requests_total", {{"status", "503"}}), 0);
    EXPECT_EQ(metrics.help.at("odd_total"), "A \\ and a\nsecond line.");
    EXPECT_EQ(metrics.value("odd_total", {{"v", "a\"b\\c\nd"}}), 7);
    EXPECT_EQ(metrics.value("dropped_total", {}), 12);
    EXPECT_EQ(metrics.value("queue_depth", {{"queue", "feedback"}}), 0.25);
}

// Buckets are cumulative and their bounds inclusive: 0.0005 and 0.001 both count under 0.001,
// nothing new falls under 0.01, 0.05 raises 0.1 to 3, and 5.0 appears only in +Inf, which equals
// the count of 4.
TEST(Metrics, AHistogramsBucketsRiseToItsCount) {
    MetricsRegistry registry;
    Histogram& latency =
        registry.histogram("latency_seconds", "Latency.", {0.001, 0.01, 0.1}, {{"path", "check"}});
    for (const double seconds : {0.0005, 0.001, 0.05, 5.0}) {
        latency.observe(seconds);
    }
    const Exposition metrics = parse(registry.text());
    EXPECT_EQ(metrics.types.at("latency_seconds"), "histogram");
    const std::pair<const char*, double> buckets[] = {
        {"0.001", 2}, {"0.01", 2}, {"0.1", 3}, {"+Inf", 4}};
    for (const auto& [le, count] : buckets) {
        EXPECT_EQ(metrics.value("latency_seconds_bucket", {{"path", "check"}, {"le", le}}), count)
            << le;
    }
    EXPECT_EQ(metrics.value("latency_seconds_count", {{"path", "check"}}), 4);
    EXPECT_DOUBLE_EQ(metrics.value("latency_seconds_sum", {{"path", "check"}}), 5.0515);
}

TEST(Metrics, CountingFromManyThreadsAtOnceLosesNothing) {
    MetricsRegistry registry;
    constexpr int kThreads = 8;
    constexpr int kEach = 20000;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&registry, t] {
            // Every thread registers the metrics itself, so the lookup by name is raced as well as
            // the counting.
            Counter& counter = registry.counter("hits_total", "Hits.");
            Histogram& sizes = registry.histogram("size", "Sizes.", {1, 10});
            for (int i = 0; i < kEach; ++i) {
                counter.add();
                // Four of the eight threads observe 1 and four observe 100, so bucket 1 holds 4 *
                // 20000 = 80000 and the sum is 80000 * 101 = 8080000.
                sizes.observe(t % 2 == 0 ? 1 : 100);
            }
        });
    }
    // All threads must finish before the text is taken, or the totals would be partial.
    for (std::thread& thread : threads) {
        thread.join();
    }
    const Exposition metrics = parse(registry.text());
    EXPECT_EQ(metrics.value("hits_total", {}), kThreads * kEach);
    EXPECT_EQ(metrics.value("size_bucket", {{"le", "1"}}), kThreads / 2 * kEach);
    EXPECT_EQ(metrics.value("size_count", {}), kThreads * kEach);
    EXPECT_EQ(metrics.value("size_sum", {}), kThreads / 2 * kEach * 101.0);
}

TEST(Metrics, AMisusedNameIsALogicError) {
    MetricsRegistry registry;
    registry.counter("taken_total", "Taken.");
    // In the second case the type would still be counter; the clash is between a counted value and
    // one read from a callback.
    const struct {
        const char* what;
        std::function<void()> use;
    } cases[] = {
        {"a counter's name as a gauge",
         [&] { registry.gaugeReading("taken_total", "Again.", [] { return 0.0; }); }},
        {"a counted counter as a reading",
         [&] { registry.counterReading("taken_total", "Again.", [] { return 0.0; }); }},
        {"a name that begins with a digit", [&] { registry.counter("1st", "No."); }},
        {"a label name with a dash",
         [&] {
             registry.counter("ok", "No.", {{"a-b", "1"}});
         }},
        {"bounds that fall",
         [&] {
             registry.histogram("h", "No.", {1, 0.5});
         }},
    };
    for (const auto& c : cases) {
        EXPECT_THROW(c.use(), std::logic_error) << c.what;
    }
    // The refused registrations must leave the registry able to write well-formed text.
    EXPECT_NO_THROW(parse(registry.text()));
}

} // namespace
} // namespace tabulon::service
