#include "service/config.h"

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
                                             "trust_forwarded_for = yes\n"
                                             "tls_certificate = /etc/ssl/cert.pem\n"
                                             "tls_key = /etc/ssl/key.pem\n"
                                             "check_days = 30\n"
                                             "health_deadline_ms = 500\n");
    EXPECT_EQ(config.listen, "0.0.0.0");
    EXPECT_EQ(config.port, 8080);
    EXPECT_EQ(config.store, "sqlite:/var/lib/tabulon/service.db");
    EXPECT_EQ(config.threads, 16);
    EXPECT_EQ(config.feedbackPerDay, 0);
    EXPECT_TRUE(config.trustForwardedFor);
    EXPECT_EQ(config.tlsKey, "/etc/ssl/key.pem");
    EXPECT_EQ(config.checkDays, 30);
    EXPECT_EQ(config.healthDeadline, std::chrono::milliseconds(500));
    EXPECT_EQ(parseConfig("").port, 0);
    EXPECT_FALSE(parseConfig("").trustForwardedFor);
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
          "trust_forwarded_for = maybe", "tls_certificate = /c.pem", "request_timeout_s = 0",
          "connection_memory_bytes = 100", "check_days = 0", "health_deadline_ms = 1"}) {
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
    };
    for (const auto& [location, logged] : cases) {
        EXPECT_EQ(redactedLocation(location), logged);
    }
}

} // namespace
} // namespace tabulon::service
