#pragma once

#include "check_recorder.h"
#include "config.h"
#include "error_log.h"
#include "feedback_writer.h"
#include "health_probe.h"
#include "metered_store.h"
#include "service/http_server.h"
#include "service_metrics.h"
#include "signed_answers.h"
#include "store.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace tabulon::service {

// Seconds since 1970, UTC.
std::int64_t systemNow();

// The maker's web service over HTTP (or HTTPS when the configuration names a certificate):
// "/php/check2.php" answers the update check, "/php/feedback.php" stores feedback; GET
// "/healthz" and "/metrics" are for the machine's supervisor and for Prometheus. Listens on the
// configured address from construction until stop() or destruction.
class HttpService {
public:
    // Throws std::runtime_error when the address can't be bound, the store can't be read or the
    // signing key can't be loaded.
    HttpService(Store& store, const ServiceConfig& config,
                std::function<std::int64_t()> now = systemNow);
    // Stops.
    ~HttpService();
    HttpService(const HttpService&) = delete;
    HttpService& operator=(const HttpService&) = delete;

    int port() const { return m_server->port(); }
    // Closes the listening socket, ends the open connections' work and stores what is waiting.
    void stop();

private:
    HttpAnswer check(const HttpRequest& request);
    HttpAnswer feedback(const HttpRequest& request);
    HttpAnswer health();
    HttpAnswer metrics();

    ServiceConfig m_config;
    std::function<std::int64_t()> m_now;
    ErrorLog m_errors;
    ServiceMetrics m_metrics;
    // Every part below reaches the store through this one, so that its failures are counted.
    MeteredStore m_store;
    HealthProbe m_health;
    ReleaseCache m_release;
    CheckRecorder m_checks;
    FeedbackWriter m_feedback;
    std::optional<SignedAnswers> m_signed;
    // Last: it stops before the writers its handlers use.
    std::unique_ptr<HttpServer> m_server;
};

} // namespace tabulon::service
