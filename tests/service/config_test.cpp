#include "service/config.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace tabulon::service {
namespace {

TEST(ServiceConfig, ReadsEveryNameAndKeepsDefaults) {
    const ServiceConfig config = parseConfig("# the maker's service\n"
                                             "listen = 0.0.0.0\n"
                                             "port=8080\r\n"
                                             "  store = sqlite:/var/lib/tabulon/service.db  \n"
                                             "\n"
                                             "threads = 16\n"
                                             "feedback_per_day = 0\n"
                                             "feedback_deadline_ms = 250\n"
                                             "trust_forwarded_for = yes\n"
                                             "tls_certificate = /etc/ssl/cert.pem\n"
                                             "tls_key = /etc/ssl/key.pem\n"
                                             "signing_key = /etc/tabulon/signing.pem\n"
                                             "signature_lifetime_s = 3600\n"
                                             "check_days = 30\n"
                                             "health_deadline_ms = 500\n");
    EXPECT_EQ(config.listen, "0.0.0.0");
    EXPECT_EQ(config.port, 8080);
    EXPECT_EQ(config.store, "sqlite:/var/lib/tabulon/service.db");
    EXPECT_EQ(config.threads, 16);
    EXPECT_EQ(config.feedbackPerDay, 0);
    EXPECT_EQ(config.feedbackDeadline, std::chrono::milliseconds(250));
    EXPECT_EQ(config.trustedProxies.size(), 2u);
    EXPECT_EQ(config.tlsKey, "/etc/ssl/key.pem");
    EXPECT_EQ(config.checkDays, 30);
    EXPECT_EQ(config.healthDeadline, std::chrono::milliseconds(500));
    EXPECT_EQ(config.signingKey, "/etc/tabulon/signing.pem");
    EXPECT_EQ(config.signatureLifetime, std::chrono::hours(1));
    EXPECT_TRUE(parseConfig("").signingKey.empty());
    EXPECT_EQ(parseConfig("").signatureLifetime, std::chrono::days(1));
    EXPECT_EQ(parseConfig("").port, 0);
    EXPECT_TRUE(parseConfig("").trustedProxies.empty());
}

// Loopback stays trusted by the old key alone, so a proxy on the same machine keeps working;
// a proxy elsewhere must be named.
TEST(ServiceConfig, TrustsTheProxiesItNames) {
    const ServiceConfig config = parseConfig("trusted_proxies = 10.0.0.0/8 , 2001:db8::7\n"
                                             "trust_forwarded_for = yes\n");
    const struct {
        const char* address;
        bool trusted;
    } cases[] = {{"10.2.3.4", true}, {"2001:db8::7", true}, {"127.0.0.1", true},
                 {"::1", true},      {"11.0.0.1", false},   {"2001:db8::8", false}};
    for (const auto& c : cases) {
        const auto address = parseAddressRange(c.address)->address;
        const bool trusted =
            std::any_of(config.trustedProxies.begin(), config.trustedProxies.end(),
                        [&](const AddressRange& range) { return range.contains(address); });
        EXPECT_EQ(trusted, c.trusted) << c.address;
    }
    EXPECT_EQ(parseConfig("trusted_proxies = 192.0.2.1").trustedProxies.size(), 1u);
}

TEST(ServiceConfig, ReadsTheConnectionLimits) {
    const ConnectionLimits limits = parseConfig("max_connections = 500\n"
                                                "max_connections_per_address = 8\n"
                                                "request_timeout_s = 5\n"
                                                "connection_memory_bytes = 16384\n"
                                                "max_requests_per_connection = 10\n")
                                        .connections;
    EXPECT_EQ(limits.connections, 500u);
    EXPECT_EQ(limits.perAddress, 8u);
    EXPECT_EQ(limits.requestSeconds, 5u);
    EXPECT_EQ(limits.memoryBytes, 16384u);
    EXPECT_EQ(limits.requestsPerConnection, 10u);
    // Behind a proxy every connection comes from the proxy's address.
    EXPECT_EQ(parseConfig("trust_forwarded_for = yes").connections.perAddress, 0u);
    EXPECT_EQ(parseConfig("max_connections_per_address = 8\ntrust_forwarded_for = yes")
                  .connections.perAddress,
              8u);
    EXPECT_EQ(parseConfig("").connections.perAddress, ConnectionLimits{}.perAddress);
}

TEST(ServiceConfig, RefusesWhatItDoesNotUnderstand) {
    for (const char* text :
         {"prot = 80", "port = 65536", "port = 80x", "port", "threads = 0",
          "trust_forwarded_for = maybe", "tls_certificate = /c.pem",
          "trusted_proxies = proxy.example", "trusted_proxies = 10.0.0.0/33",
          "request_timeout_s = 0", "connection_memory_bytes = 100", "signature_lifetime_s = 59",
          "check_days = 0", "health_deadline_ms = 1"}) {
        EXPECT_THROW(parseConfig(text), ConfigError) << text;
    }
}

TEST(ServiceConfig, LogsNoPassword) {
    const std::pair<const char*, const char*> cases[] = {
        {"sqlite:/data/service.db", "sqlite:/data/service.db"},
        {"postgresql://tabulon:s3cret@db.example:5432/tabulon",
         "postgresql://tabulon:***@db.example:5432/tabulon"},
        {"postgresql://tabulon@db/tabulon?password=s3cret&sslmode=require",
         "postgresql://tabulon@db/tabulon?password=***&sslmode=require"},
        {"host=db dbname=tabulon password=s3cret user=tabulon",
         "host=db dbname=tabulon password=*** user=tabulon"},
        {"host=db PASSWORD = 'with space\\' quote' user=x", "host=db PASSWORD = *** user=x"},
        {"host=db sslpassword=k3y sslkey=/k.pem", "host=db sslpassword=*** sslkey=/k.pem"},
        {"host=db password=a&b=c user=x", "host=db password=*** user=x"},
        {"postgresql://db/t?sslmode=require&sslpassword=k3y&password=s3cret",
         "postgresql://db/t?sslmode=require&sslpassword=***&password=***"},
        {"postgres://u:p@db/t?SSLPassword=k3y", "postgres://u:***@db/t?SSLPassword=***"},
        // libpq decodes a parameter's name as it decodes its value.
        {"postgresql://db/t?sslpass%77ord=k3y&dbname=t",
         "postgresql://db/t?sslpass%77ord=***&dbname=t"},
        {"postgresql://db/t?password", "postgresql://db/t?password"},
    };
    for (const auto& [location, logged] : cases) {
        EXPECT_EQ(redactedLocation(location), logged) << location;
    }
}

} // namespace
} // namespace tabulon::service
