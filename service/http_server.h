#pragma once

#include "service/connection_limits.h"
#include "service/request_deadlines.h"
#include "service/worker_pool.h"

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct MHD_Daemon;
struct MHD_Connection;

namespace tabulon::service {

// One whole request: handlers never see a body cut off or over the bound.
struct HttpRequest {
    std::string method;
    std::string path;
    std::string peer; // the address the connection comes from, as text
    std::vector<std::pair<std::string, std::string>> headers; // as sent, in order
    std::string body;
    std::chrono::steady_clock::time_point received; // when the whole body had come

    // The value of every header line of this name (any case), in the order sent.
    std::vector<std::string_view> headerLines(std::string_view name) const;
    // The first line's value, or "".
    std::string_view header(std::string_view name) const;
};

struct HttpAnswer {
    int status = 200;
    std::string body;
    std::string contentType;
    std::vector<std::pair<std::string, std::string>> headers;
};

// A handler never throws. It runs on a worker thread and may block, or, when it never waits,
// on the event loop itself, sparing the request two passes between threads.
struct HttpRoute {
    std::string method;
    std::string path;
    std::function<HttpAnswer(const HttpRequest&)> handle;
    // The answer to a body over the bound, sent without reading it.
    HttpAnswer tooLarge;
    bool waits = true;
};

struct HttpServerOptions {
    std::string listen = "127.0.0.1";
    int port = 0;                  // 0: any free port
    std::string tlsCertificatePem; // both set: HTTPS only
    std::string tlsKeyPem;
    int workers = 64;
    std::size_t bodyBytes = 256 * 1024;
    ConnectionLimits limits;
    // Told of every answer sent: the path asked for, the status, and the time since the
    // request's head arrived. Called on the server's own thread; it must not block.
    std::function<void(std::string_view path, int status, std::chrono::nanoseconds elapsed)>
        answered;
};

// An event-driven HTTP/1.1 server: one thread serves every connection within the limits and
// hands each whole request to a worker, so that neither a slow client nor a slow handler holds
// anyone else. A path without a route gets 404.
class HttpServer {
public:
    // Throws std::runtime_error when the address can't be bound or TLS can't start.
    HttpServer(const HttpServerOptions& options, std::vector<HttpRoute> routes);
    // Stops.
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    int port() const { return m_port; }
    // Takes no more connections, lets the handlers under way finish, then closes every connection.
    void stop();

private:
    struct Exchange;
    struct Connection;
    struct Callbacks;

    // The library's calls for one request: its head, each part of its body, then its end.
    bool handle(MHD_Connection* connection, const char* url, const char* method, const char* data,
                std::size_t* size, void** context);
    bool answer(MHD_Connection* connection, Exchange& exchange, const HttpAnswer& answer);
    void dispatch(MHD_Connection* connection, Exchange& exchange);

    HttpServerOptions m_options;
    std::vector<HttpRoute> m_routes;
    WorkerPool m_workers;
    RequestDeadlines m_deadlines;
    MHD_Daemon* m_daemon = nullptr;
    int m_listenSocket = -1;
    int m_port = 0;
};

} // namespace tabulon::service
