#include "http_service.h"

#include "protocol/check_answer.h"
#include "protocol/service_paths.h"

#include <chrono>
#include <httplib.h>
#include <optional>
#include <stdexcept>

namespace tabulon::service {

namespace {

constexpr const char* kTextType = "text/plain; charset=UTF-8";

bool isFormType(const std::string& contentType) {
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
    return contentType.size() == form.size() || contentType[form.size()] == ';' ||
           contentType[form.size()] == ' ';
}

// The body within the bound, or nothing when it is larger. The library's own form reading caps
// forms at 8 KiB, far below a long message, so the service reads the body itself.
std::optional<std::string> readBody(const httplib::ContentReader& reader, std::size_t limit) {
    std::string body;
    bool fits = true;
    reader([&](const char* data, std::size_t size) {
        if (body.size() + size > limit) {
            fits = false;
            return false;
        }
        body.append(data, size);
        return true;
    });
    return fits ? std::optional(std::move(body)) : std::nullopt;
}

// Who posted: the peer, or behind a trusted reverse proxy the entry it appended last.
std::string machineOf(const httplib::Request& request, bool trustForwardedFor) {
    if (trustForwardedFor && request.has_header("X-Forwarded-For")) {
        const std::string chain = request.get_header_value("X-Forwarded-For");
        const std::size_t comma = chain.rfind(',');
        std::string last = chain.substr(comma == std::string::npos ? 0 : comma + 1);
        const std::size_t first = last.find_first_not_of(' ');
        last.erase(0, first == std::string::npos ? last.size() : first);
        if (!last.empty() && last.size() <= 64) {
            return last;
        }
    }
    return request.remote_addr;
}

// A refusal in words the program may show or ignore; never "OK", never a valid check answer.
void refuse(httplib::Response& response, int status, const std::string& text) {
    response.status = status;
    response.set_content(errorAnswer(text), kTextType);
}

// The form the handler reads, or nothing once the client has been told why not.
std::optional<std::string> formBody(const httplib::Request& request, httplib::Response& response,
                                    const httplib::ContentReader& reader, std::size_t limit,
                                    const std::string& tooLarge) {
    if (!isFormType(request.get_header_value("Content-Type"))) {
        refuse(response, 415, "expected a form");
        return std::nullopt;
    }
    std::optional<std::string> body = readBody(reader, limit);
    if (!body) {
        refuse(response, 413, tooLarge);
    }
    return body;
}

} // namespace

std::int64_t systemNow() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

HttpService::HttpService(Store& store, const ServiceConfig& config,
                         std::function<std::int64_t()> now)
    : m_config(config), m_now(std::move(now)), m_release(store, config.releaseRefresh),
      m_checks(store, CheckRecorder::Options{config.checkFlush, 200000}),
      m_feedback(store, FeedbackWriter::Options{config.feedbackPerDay, 1000, m_now}) {
    if (!config.tlsCertificate.empty()) {
        auto secure = std::make_unique<httplib::SSLServer>(config.tlsCertificate.c_str(),
                                                           config.tlsKey.c_str());
        if (!secure->is_valid()) {
            throw std::runtime_error("cannot load the TLS certificate or key");
        }
        m_server = std::move(secure);
    } else {
        m_server = std::make_unique<httplib::Server>();
    }
    const int threads = config.threads;
    m_server->new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
    m_server->set_payload_max_length(config.limits.bodyBytes);
    m_server->set_keep_alive_max_count(100000);
    // The library writes the head and the body apart: with Nagle's algorithm the body then waits
    // for the client's delayed acknowledgement, some 40 ms per answer.
    m_server->set_tcp_nodelay(true);

    m_server->Post(kCheckPath, [this](const httplib::Request& request, httplib::Response& response,
                                      const httplib::ContentReader& reader) {
        const std::optional<std::string> body = formBody(
            request, response, reader, m_config.limits.bodyBytes, "the request is too large");
        if (!body) {
            return;
        }
        try {
            CheckRequest check = readCheckRequest(*body, m_config.limits);
            m_checks.record(
                CheckRecord{m_now(), std::move(check.version), std::move(check.machine)});
        } catch (const BadRequest& error) {
            refuse(response, 400, error.what());
            return;
        }
        const std::shared_ptr<const std::string> answer = m_release.answer();
        response.set_content(answer->data(), answer->size(), kTextType);
    });

    m_server->Post(kFeedbackPath, [this](const httplib::Request& request,
                                         httplib::Response& response,
                                         const httplib::ContentReader& reader) {
        const std::optional<std::string> body = formBody(
            request, response, reader, m_config.limits.bodyBytes, "the message is too long");
        if (!body) {
            return;
        }
        FeedbackPost post;
        try {
            post = readFeedbackPost(*body, m_config.limits);
        } catch (const BadRequest& error) {
            refuse(response, 400, error.what());
            return;
        }
        post.machine = machineOf(request, m_config.trustForwardedFor);
        switch (m_feedback.submit(std::move(post))) {
        case FeedbackWriter::Outcome::Stored:
            response.set_content(kFeedbackReceived.data(), kFeedbackReceived.size(), kTextType);
            break;
        case FeedbackWriter::Outcome::Limited:
            // The program shows its own words for anything but "OK": try again later.
            response.status = 429;
            response.set_header("Retry-After", "3600");
            response.set_content("Thank you! This computer has sent many messages today.\r\n"
                                 "Please try again tomorrow.\r\n",
                                 kTextType);
            break;
        case FeedbackWriter::Outcome::Failed:
            refuse(response, 503, "your message could not be stored. Please try again later.");
            break;
        }
    });

    m_port = config.port == 0
                 ? m_server->bind_to_any_port(config.listen)
                 : (m_server->bind_to_port(config.listen, config.port) ? config.port : -1);
    if (m_port <= 0) {
        throw std::runtime_error("cannot listen on " + config.listen + ":" +
                                 std::to_string(config.port));
    }
    m_listener = std::thread([this] {
        m_server->listen_after_bind();
        m_listenEnded = true;
    });
}

HttpService::~HttpService() {
    stop();
}

void HttpService::stop() {
    if (!m_listener.joinable()) {
        return;
    }
    // stop() does nothing until the listening loop has begun.
    while (!m_server->is_running() && !m_listenEnded) {
        std::this_thread::yield();
    }
    m_server->stop();
    m_listener.join();
}

} // namespace tabulon::service
