/*
 * Joins the parts of the service behind four HTTP routes and turns their outcomes into answers. A
 * check is parsed, its record queued and the current release answer returned, signed when a key is
 * configured. A feedback post is parsed, given the key of its sender and passed to the writer,
 * where the request's thread blocks until the outcome is known. Health and metrics requests read
 * the probe and the registry. The parts work on one store wrapper, and the handlers, the recorder,
 * the writer and the error log use one clock.
 */
#include "http_service.h"

#include "protocol/check_answer.h"
#include "protocol/service_paths.h"
#include "service/client_address.h"

#include <chrono>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace tabulon::service {

namespace {

constexpr const char* kTextType = "text/plain; charset=UTF-8";

bool isFormType(std::string_view contentType) {
    constexpr std::string_view form = "application/x-www-form-urlencoded";
    if (contentType.size() < form.size()) {
        return false;
    }
    for (std::size_t i = 0; i < form.size(); ++i) {
        const char c = contentType[i];
        if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c) != form[i]) {
            return false;
        }
    }
    // The prefix has matched, so what follows must end the type's name:
    // "application/x-www-form-urlencoded; charset=UTF-8" passes at its ';', while
    // "application/x-www-form-urlencoded2" fails.
    return contentType.size() == form.size() || contentType[form.size()] == ';' ||
           contentType[form.size()] == ' ';
}

// Every X-Forwarded-For line, in the order received.
std::vector<std::string> forwardedFor(const HttpRequest& request) {
    const std::vector<std::string_view> lines = request.headerLines("X-Forwarded-For");
    return {lines.begin(), lines.end()};
}

HttpAnswer text(int status, std::string body) {
    return HttpAnswer{status, std::move(body), kTextType, {}};
}

// A refusal in words the program may show or ignore; never "OK", never a valid check answer.
HttpAnswer refusal(int status, const std::string& why) {
    return text(status, errorAnswer(why));
}

std::string pemFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    // A file that can't be opened leaves `in` failed, while an empty one shows only in the text,
    // so both are tested.
    if (!in || content.str().empty()) {
        throw std::runtime_error("cannot load the TLS certificate or key");
    }
    return content.str();
}

HttpServerOptions serverOptions(const ServiceConfig& config, ServiceMetrics& metrics) {
    HttpServerOptions options;
    options.listen = config.listen;
    options.port = config.port;
    // The key is read only along with a certificate; without one both texts stay empty and the
    // server speaks plain HTTP.
    if (!config.tlsCertificate.empty()) {
        options.tlsCertificatePem = pemFile(config.tlsCertificate);
        options.tlsKeyPem = pemFile(config.tlsKey);
    }
    options.workers = config.threads;
    options.bodyBytes = config.limits.bodyBytes;
    options.limits = config.connections;
    // Captures the metrics by reference, so they must outlive the server that calls this.
    options.answered = [&metrics](std::string_view path, int status,
                                  std::chrono::nanoseconds elapsed) {
        metrics.request(path, status, elapsed);
    };
    return options;
}

} // namespace

std::int64_t systemNow() {
    // The cast drops the fraction: 12.9 seconds become 12.
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// `now` is moved from here, so the parts below must be given m_now. checkDays is turned into
// seconds: 30 days are 30 * 86400 = 2592000.
HttpService::HttpService(Store& store, const ServiceConfig& config,
                         std::function<std::int64_t()> now)
    : m_config(config), m_now(std::move(now)), m_errors(std::cerr, ErrorLog::Options{10, m_now}),
      m_store(store, m_metrics), m_health(m_store, config.healthDeadline),
      m_release(m_store, config.releaseRefresh, m_errors),
      m_checks(m_store,
               CheckRecorder::Options{config.checkFlush, 200000, config.checkDays * 86400, m_now},
               m_errors),
      m_feedback(
          m_store,
          FeedbackWriter::Options{config.feedbackPerDay, 1000, m_now, config.feedbackDeadline},
          m_errors) {
    // Without a key m_signed stays empty, which is how check() knows to send its answers unsigned.
    if (!config.signingKey.empty()) {
        m_signed.emplace(AnswerSigner::fromPemFile(config.signingKey), config.signatureLifetime);
    }
    MetricsRegistry& registry = m_metrics.registry();
    constexpr const char* kQueueHelp = "Records waiting for their batch.";
    registry.gaugeReading("tabulon_queue_depth", kQueueHelp,
                          [this] { return static_cast<double>(m_feedback.waiting()); },
                          {{"queue", "feedback"}});
    registry.gaugeReading("tabulon_queue_depth", kQueueHelp,
                          [this] { return static_cast<double>(m_checks.queued()); },
                          {{"queue", "checks"}});
    registry.counterReading(
        "tabulon_check_records_dropped_total",
        "Update checks answered but never recorded: the queue was full or the store failed.",
        [this] { return static_cast<double>(m_checks.dropped()); });
    std::vector<HttpRoute> routes = {
        // A check never waits: its record is queued, its answer read from memory.
        {"POST", kCheckPath, [this](const HttpRequest& request) { return check(request); },
         refusal(413, "the request is too large"), false},
        {"POST", kFeedbackPath, [this](const HttpRequest& request) { return feedback(request); },
         refusal(413, "the message is too long")},
        {"GET", "/healthz", [this](const HttpRequest&) { return health(); }, {}},
        {"GET", "/metrics", [this](const HttpRequest&) { return metrics(); }, {}},
    };
    // Created last: requests can arrive as soon as it exists, and their handlers use the members
    // set up above.
    m_server = std::make_unique<HttpServer>(serverOptions(config, m_metrics), std::move(routes));
}

HttpService::~HttpService() {
    stop();
}

void HttpService::stop() {
    m_server->stop();
}

HttpAnswer HttpService::check(const HttpRequest& request) {
    if (!isFormType(request.header("Content-Type"))) {
        return refusal(415, "expected a form");
    }
    std::string version;
    try {
        CheckRequest check = readCheckRequest(request.body, m_config.limits);
        // Copied, because the next line moves check.version into the record and the signature
        // still needs it.
        version = check.version;
        m_checks.record(CheckRecord{m_now(), std::move(check.version), std::move(check.machine)});
    } catch (const BadRequest& error) {
        return refusal(400, error.what());
    }
    // Holding the pointer keeps this text alive until the answer has been built from it.
    const std::shared_ptr<const std::string> answer = m_release.answer();
    if (!m_signed) {
        return text(200, *answer);
    }
    try {
        return text(200, *m_signed->sign(*answer, version, m_now()));
    } catch (const SigningKeyError& error) {
        // The cause goes to the log and the client gets fixed words. The check has been queued for
        // recording by then, though its caller sees a 503.
        m_errors.error(error.what());
        return refusal(503, "the answer could not be signed");
    }
}

HttpAnswer HttpService::feedback(const HttpRequest& request) {
    if (!isFormType(request.header("Content-Type"))) {
        return refusal(415, "expected a form");
    }
    FeedbackPost post;
    try {
        post = readFeedbackPost(request.body, m_config.limits);
        // Replaces whatever machine the parsed post held: the daily limit counts by this key,
        // which is derived from the connection and its forwarding lines, not from the form.
        post.machine = clientKey(request.peer, forwardedFor(request), m_config.trustedProxies);
    } catch (const BadRequest& error) {
        return refusal(400, error.what());
    }
    // The deadline counts from the body's arrival, so time spent waiting for a worker is part of
    // it: of 5000 ms, a post that waited 2000 ms has 3000 ms left.
    switch (m_feedback.submit(std::move(post), request.received)) {
    case FeedbackWriter::Outcome::Stored:
        return text(200, std::string(kFeedbackReceived));
    case FeedbackWriter::Outcome::Limited: {
        // The program shows its own words for anything but "OK": try again later.
        HttpAnswer limited = text(429, "Thank you! This computer has sent many messages today.\r\n"
                                       "Please try again tomorrow.\r\n");
        limited.headers.emplace_back("Retry-After", "3600");
        return limited;
    }
    case FeedbackWriter::Outcome::Refused:
        return refusal(400, "the message holds text that can't be stored");
    case FeedbackWriter::Outcome::Failed:
        break;
    }
    return refusal(503, "your message could not be stored. Please try again later.");
}

HttpAnswer HttpService::health() {
    // May block for up to healthDeadline, so this route has to run on a worker and not on the
    // event thread.
    if (m_health.storeReachable()) {
        return text(200, "ok\n");
    }
    return text(503, "the store does not answer\n");
}

HttpAnswer HttpService::metrics() {
    return HttpAnswer{200, m_metrics.registry().text(), std::string(kMetricsContentType), {}};
}

} // namespace tabulon::service
