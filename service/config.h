#pragma once

#include "service/client_address.h"
#include "service/connection_limits.h"
#include "service/requests.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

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
    // A feedback post not stored within this time is answered 503, so a stuck database holds
    // no connection for long.
    std::chrono::milliseconds feedbackDeadline{5000};
    // The reverse proxies whose X-Forwarded-For entries name the client ("trusted_proxies", a
    // comma-separated list of addresses and blocks); "trust_forwarded_for = yes" adds the
    // loopback ones, a proxy on this machine. Empty: every client is its peer.
    std::vector<AddressRange> trustedProxies;
    // Both set: the service speaks TLS itself with this certificate chain and key (PEM).
    std::filesystem::path tlsCertificate;
    std::filesystem::path tlsKey;
    // Set: every update-check answer is signed with this Ed25519 private key (PEM, unencrypted),
    // valid for the version that asked until `signatureLifetime` from now. The key's content is
    // never printed.
    std::filesystem::path signingKey;
    std::chrono::seconds signatureLifetime{86400};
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
