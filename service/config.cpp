#include "config.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fstream>
#include <sstream>

namespace tabulon::service {

namespace {

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

std::int64_t number(std::string_view name, std::string_view value, std::int64_t low,
                    std::int64_t high) {
    std::int64_t result = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), result);
    if (error != std::errc() || end != value.data() + value.size() || result < low ||
        result > high) {
        throw ConfigError(std::string(name) + ": expected a number from " + std::to_string(low) +
                          " to " + std::to_string(high));
    }
    return result;
}

bool yesNo(std::string_view name, std::string_view value) {
    if (value == "yes" || value == "true" || value == "1") {
        return true;
    }
    if (value == "no" || value == "false" || value == "0") {
        return false;
    }
    throw ConfigError(std::string(name) + ": expected yes or no");
}

bool lowerEquals(std::string_view text, std::string_view lower) {
    if (text.size() != lower.size()) {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] + 32) : text[i];
        if (c != lower[i]) {
            return false;
        }
    }
    return true;
}

} // namespace

ServiceConfig parseConfig(std::string_view text) {
    ServiceConfig config;
    bool perAddressGiven = false;
    int lineNumber = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = trimmed(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        ++lineNumber;
        if (line.empty() || line.front() == '#') {
            continue;
        }
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) {
            throw ConfigError("line " + std::to_string(lineNumber) + ": expected name = value");
        }
        const std::string_view name = trimmed(line.substr(0, equals));
        const std::string_view value = trimmed(line.substr(equals + 1));
        constexpr std::int64_t kMiB = 1024 * 1024;
        if (name == "listen") {
            config.listen = value;
        } else if (name == "port") {
            config.port = static_cast<int>(number(name, value, 0, 65535));
        } else if (name == "store") {
            config.store = value;
        } else if (name == "threads") {
            config.threads = static_cast<int>(number(name, value, 1, 4096));
        } else if (name == "feedback_per_day") {
            config.feedbackPerDay = number(name, value, 0, 1'000'000'000);
        } else if (name == "trust_forwarded_for") {
            config.trustForwardedFor = yesNo(name, value);
        } else if (name == "tls_certificate") {
            config.tlsCertificate = value;
        } else if (name == "tls_key") {
            config.tlsKey = value;
        } else if (name == "release_refresh_ms") {
            config.releaseRefresh = std::chrono::milliseconds(number(name, value, 10, 3'600'000));
        } else if (name == "check_flush_ms") {
            config.checkFlush = std::chrono::milliseconds(number(name, value, 10, 60'000));
        } else if (name == "check_days") {
            config.checkDays = number(name, value, 1, 100'000);
        } else if (name == "health_deadline_ms") {
            config.healthDeadline = std::chrono::milliseconds(number(name, value, 10, 60'000));
        } else if (name == "max_body_bytes") {
            config.limits.bodyBytes =
                static_cast<std::size_t>(number(name, value, 1024, 16 * kMiB));
        } else if (name == "max_connections") {
            config.connections.connections =
                static_cast<unsigned>(number(name, value, 1, 1'000'000));
        } else if (name == "max_connections_per_address") {
            config.connections.perAddress =
                static_cast<unsigned>(number(name, value, 0, 1'000'000));
            perAddressGiven = true;
        } else if (name == "request_timeout_s") {
            config.connections.requestSeconds = static_cast<unsigned>(number(name, value, 1, 3600));
        } else if (name == "connection_memory_bytes") {
            config.connections.memoryBytes =
                static_cast<std::size_t>(number(name, value, 4096, 1 * kMiB));
        } else if (name == "max_requests_per_connection") {
            config.connections.requestsPerConnection =
                static_cast<unsigned>(number(name, value, 1, 1'000'000));
        } else {
            throw ConfigError("line " + std::to_string(lineNumber) + ": unknown name " +
                              std::string(name));
        }
    }
    // Behind the proxy every connection comes from the proxy.
    if (config.trustForwardedFor && !perAddressGiven) {
        config.connections.perAddress = 0;
    }
    if (config.tlsCertificate.empty() != config.tlsKey.empty()) {
        throw ConfigError("tls_certificate and tls_key go together");
    }
    return config;
}

ServiceConfig readConfigFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw ConfigError("cannot read " + file.string());
    }
    std::ostringstream text;
    text << in.rdbuf();
    try {
        return parseConfig(text.str());
    } catch (const ConfigError& error) {
        throw ConfigError(file.string() + ": " + error.what());
    }
}

std::string redactedLocation(std::string_view location) {
    std::string result(location);
    // URI form: scheme://user:password@host/...
    const std::size_t scheme = result.find("://");
    if (scheme != std::string::npos) {
        const std::size_t authority = scheme + 3;
        const std::size_t at = result.find('@', authority);
        const std::size_t slash = result.find('/', authority);
        if (at != std::string::npos && (slash == std::string::npos || at < slash)) {
            const std::size_t colon = result.find(':', authority);
            if (colon != std::string::npos && colon < at) {
                result.replace(colon + 1, at - colon - 1, "***");
            }
        }
    }
    // Keyword form (password=... or 'quoted value') and URI parameters (?password=...&...).
    std::size_t from = 0;
    while ((from = result.find('=', from)) != std::string::npos) {
        std::size_t nameEnd = from;
        while (nameEnd > 0 && result[nameEnd - 1] == ' ') {
            --nameEnd;
        }
        std::size_t nameStart = nameEnd;
        while (nameStart > 0 && (std::isalnum(static_cast<unsigned char>(result[nameStart - 1])) ||
                                 result[nameStart - 1] == '_')) {
            --nameStart;
        }
        std::size_t valueStart = from + 1;
        while (valueStart < result.size() && result[valueStart] == ' ') {
            ++valueStart;
        }
        if (!lowerEquals(std::string_view(result).substr(nameStart, nameEnd - nameStart),
                         "password")) {
            ++from;
            continue;
        }
        std::size_t valueEnd = valueStart;
        if (valueEnd < result.size() && result[valueEnd] == '\'') {
            ++valueEnd;
            while (valueEnd < result.size() && result[valueEnd] != '\'') {
                valueEnd += result[valueEnd] == '\\' ? 2 : 1;
            }
            valueEnd = std::min(valueEnd + 1, result.size());
        } else {
            while (valueEnd < result.size() && result[valueEnd] != ' ' && result[valueEnd] != '&') {
                ++valueEnd;
            }
        }
        result.replace(valueStart, valueEnd - valueStart, "***");
        from = valueStart + 3;
    }
    return result;
}

} // namespace tabulon::service
