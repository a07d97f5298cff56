#pragma once

#include "requests.h"
#include "service/connection_limits.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace tabulon::service {

// The service's configuration file: "name = value" lines, "#" starts a comment line. Every name
// is optional; an unknown name or a bad value is an error, so that a typo never goes unnoticed.
struct ServiceConfig {
    std::string listen = "127.0.0.1";
    int port = 0; // 0: any free port, printed at start
    // "sqlite:PATH" or a PostgreSQL connection string. It may hold a password: it is never
    // printed as it is (see redactedLocation).
    std::string store = "sqlite:tabulon-service.db";
    int threads = 64; // the workers that run requests, each while its store answers
    std::int64_t feedbackPerDay = 20;
    // Behind a reverse proxy every client comes from the proxy: then the proxy's last
    // X-Forwarded-For entry names the machine. Never on without such a proxy.
    bool trustForwardedFor = false;
    // Both set: the service speaks TLS itself with this certificate chain and key (PEM).
    std::filesystem::path tlsCertificate;
    std::filesystem::path tlsKey;
    std::chrono::milliseconds releaseRefresh{5000};
    std::chrono::milliseconds checkFlush{1000};
    // Update checks are kept one by one for this many days, then only as counts per day.
    std::int64_t checkDays = 90;
    // GET /healthz answers 503 when the store has not answered within this time.
    std::chrono::milliseconds healthDeadline{2000};
    InputLimits limits;
    ConnectionLimits connections;
};

class ConfigError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Throws ConfigError.
ServiceConfig parseConfig(std::string_view text);
ServiceConfig readConfigFile(const std::filesystem::path& file);

// The store's location with any password in it replaced by "***", fit for a log.
std::string redactedLocation(std::string_view location);

} // namespace tabulon::service
