#include "error_log.h"

#include <algorithm>

namespace tabulon::service {

ErrorLog::ErrorLog(std::ostream& out, Options options)
    : m_out(out), m_options(std::move(options)) {}

ErrorLog::~ErrorLog() {
    const std::int64_t now = m_options.now();
    const std::lock_guard lock(m_mutex);
    for (const auto& [message, repeats] : m_messages) {
        tell(message, repeats, now);
    }
}

void ErrorLog::error(std::string_view message) {
    add(message, 1, false);
}

void ErrorLog::count(std::string_view what, std::uint64_t times) {
    if (times > 0) {
        add(what, times, true);
    }
}

void ErrorLog::add(std::string_view message, std::uint64_t times, bool counted) {
    const std::int64_t now = m_options.now();
    const std::lock_guard lock(m_mutex);
    tellDue(now);
    const auto known = m_messages.find(message);
    if (known != m_messages.end()) {
        known->second.untold += times;
        return;
    }
    if (m_messages.size() >= std::max<std::size_t>(m_options.maxMessages, 1)) {
        const auto oldest = std::min_element(
            m_messages.begin(), m_messages.end(),
            [](const auto& a, const auto& b) { return a.second.since < b.second.since; });
        tell(oldest->first, oldest->second, now);
        m_messages.erase(oldest);
    }
    m_messages.emplace(std::string(message), Repeats{now, 0, counted});
    write(counted ? std::to_string(times) + " " + std::string(message) : std::string(message));
}

void ErrorLog::flush() {
    const std::int64_t now = m_options.now();
    const std::lock_guard lock(m_mutex);
    tellDue(now);
}

void ErrorLog::tellDue(std::int64_t now) {
    for (auto it = m_messages.begin(); it != m_messages.end();) {
        Repeats& repeats = it->second;
        if (now - repeats.since < m_options.intervalSeconds) {
            ++it;
        } else if (repeats.untold > 0) {
            tell(it->first, repeats, now);
            repeats.since = now;
            repeats.untold = 0;
            ++it;
        } else {
            // Quiet for a whole interval: written in full when it comes again.
            it = m_messages.erase(it);
        }
    }
}

void ErrorLog::tell(std::string_view message, const Repeats& repeats, std::int64_t now) {
    if (repeats.untold == 0) {
        return;
    }
    const std::string untold = std::to_string(repeats.untold);
    const std::string during =
        " in " + std::to_string(std::max<std::int64_t>(now - repeats.since, 0)) + " s";
    write(repeats.counted
              ? untold + " more " + std::string(message) + during
              : "the same error " + untold + " more times" + during + ": " + std::string(message));
}

void ErrorLog::write(std::string_view line) {
    m_out << "tabulon-service: " << line << '\n' << std::flush;
}

} // namespace tabulon::service
