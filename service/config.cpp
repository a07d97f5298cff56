#include "config.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fstream>
#include <optional>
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

std::vector<AddressRange> addressRanges(std::string_view name, std::string_view value) {
    std::vector<AddressRange> ranges;
    while (!value.empty()) {
        const std::size_t comma = value.find(',');
        const std::string_view item = trimmed(value.substr(0, comma));
        value.remove_prefix(comma == std::string_view::npos ? value.size() : comma + 1);
        const std::optional<AddressRange> range = parseAddressRange(item);
        if (!range) {
            throw ConfigError(std::string(name) +
                              ": expected addresses or blocks (10.0.0.0/8), not " +
                              std::string(item));
        }
        ranges.push_back(*range);
    }
    return ranges;
}

// Every name libpq reads a secret from holds "password": password, sslpassword.
bool isSecretName(std::string_view name) {
    std::string lower;
    for (const char c : name) {
        lower += c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
    }
    return lower.find("password") != std::string::npos;
}

// libpq decodes a URI parameter's name as it decodes its value.
std::string percentDecoded(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() &&
            std::isxdigit(static_cast<unsigned char>(text[i + 1])) &&
            std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
            decoded +=
                static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16));
            i += 2;
        } else {
            decoded += text[i];
        }
    }
    return decoded;
}

// name=value pairs joined by "&", from `from` on.
void maskQuerySecrets(std::string& uri, std::size_t from) {
    while (from < uri.size()) {
        std::size_t end = uri.find('&', from);
        end = end == std::string::npos ? uri.size() : end;
        const std::size_t equals = uri.find('=', from);
        if (equals != std::string::npos && equals < end &&
            isSecretName(percentDecoded(std::string_view(uri).substr(from, equals - from)))) {
            uri.replace(equals + 1, end - equals - 1, "***");
            end = equals + 4;
        }
        from = end + 1;
    }
}

// Keyword form: name = value pairs apart by white space, a value plain or 'quoted' with
// backslash escapes.
void maskKeywordSecrets(std::string& text) {
    const auto blank = [&text](std::size_t i) {
        return i < text.size() && std::isspace(static_cast<unsigned char>(text[i])) != 0;
    };
    std::size_t i = 0;
    while (i < text.size()) {
        while (blank(i)) {
            ++i;
        }
        const std::size_t nameStart = i;
        while (i < text.size() && text[i] != '=' && !blank(i)) {
            ++i;
        }
        const std::string_view name = std::string_view(text).substr(nameStart, i - nameStart);
        while (blank(i)) {
            ++i;
        }
        if (i >= text.size() || text[i] != '=') {
            continue;
        }
        ++i;
        while (blank(i)) {
            ++i;
        }
        const std::size_t valueStart = i;
        if (i < text.size() && text[i] == '\'') {
            ++i;
            while (i < text.size() && text[i] != '\'') {
                i += text[i] == '\\' ? 2 : 1;
            }
            i = std::min(i + 1, text.size());
        } else {
            while (i < text.size() && !blank(i)) {
                ++i;
            }
        }
        if (isSecretName(name)) {
            text.replace(valueStart, i - valueStart, "***");
            i = valueStart + 3;
        }
    }
}
} // namespace

ServiceConfig parseConfig(std::string_view text) {
    ServiceConfig config;
    bool trustLoopback = false;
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
        } else if (name == "feedback_deadline_ms") {
            config.feedbackDeadline = std::chrono::milliseconds(number(name, value, 10, 600'000));
        } else if (name == "trust_forwarded_for") {
            trustLoopback = yesNo(name, value);
        } else if (name == "trusted_proxies") {
            config.trustedProxies = addressRanges(name, value);
        } else if (name == "tls_certificate") {
            config.tlsCertificate = value;
        } else if (name == "tls_key") {
            config.tlsKey = value;
        } else if (name == "signing_key") {
            config.signingKey = value;
        } else if (name == "signature_lifetime_s") {
            config.signatureLifetime = std::chrono::seconds(number(name, value, 60, 30 * 86400));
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
    if (trustLoopback) {
        const std::span<const AddressRange> loopback = loopbackRanges();
        config.trustedProxies.insert(config.trustedProxies.end(), loopback.begin(), loopback.end());
    }
    // Behind a proxy every connection comes from the proxy.
    if (!config.trustedProxies.empty() && !perAddressGiven) {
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
    const std::size_t scheme = result.find("://");
    if (scheme == std::string::npos) {
        maskKeywordSecrets(result);
        return result;
    }
    // URI form: scheme://user:password@host/...?name=value&...
    const std::size_t authority = scheme + 3;
    const std::size_t at = result.find('@', authority);
    const std::size_t slash = result.find('/', authority);
    if (at != std::string::npos && (slash == std::string::npos || at < slash)) {
        const std::size_t colon = result.find(':', authority);
        if (colon != std::string::npos && colon < at) {
            result.replace(colon + 1, at - colon - 1, "***");
        }
    }
    const std::size_t query = result.find('?');
    if (query != std::string::npos) {
        maskQuerySecrets(result, query + 1);
    }
    return result;
}

} // namespace tabulon::service
