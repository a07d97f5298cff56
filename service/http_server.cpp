/*
 * Serves HTTP through libmicrohttpd, whose event thread calls handle() several times for one
 * request: with its head, with parts of its body, then at its end. An Exchange kept in the
 * library's context pointer carries the state between these calls. For a route that waits, the
 * connection is suspended and a worker fills in the answer; the resumed connection brings handle()
 * back to send it. Other routes are answered at once on the event thread. A Connection lasts
 * across requests, counting them and holding the socket by which deadlines are kept.
 */
#include "service/http_server.h"

#include <arpa/inet.h>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <microhttpd.h>
#include <netdb.h>
#include <netinet/in.h>
#include <optional>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace tabulon::service {

namespace {

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Folds ASCII letters only, whatever the locale: 'A' is 65, and 65 + 32 = 97 is 'a'. Other
        // bytes must match exactly.
        const auto lower = [](char c) {
            return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
        };
        if (lower(a[i]) != lower(b[i])) {
            return false;
        }
    }
    return true;
}

std::string addressText(const sockaddr* address) {
    char text[INET6_ADDRSTRLEN] = {};
    if (address == nullptr) {
        return {};
    }
    if (address->sa_family == AF_INET) {
        inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(address)->sin_addr, text,
                  sizeof text);
    } else if (address->sa_family == AF_INET6) {
        inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr, text,
                  sizeof text);
    }
    return text;
}

// A listening socket made here rather than by the library: any address getaddrinfo takes, and
// the port it got when asked for any.
int listenOn(const std::string& host, int port) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) {
        return -1;
    }
    int fd = -1;
    // Addresses are tried in the resolver's order and the first that binds and listens is kept. A
    // failure closes its socket and sets fd back to -1, which lets the loop go on.
    for (const addrinfo* a = found; a != nullptr && fd < 0; a = a->ai_next) {
        fd = socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol);
        // Lets a restarted server bind its port while old connections linger in TIME_WAIT.
        const int yes = 1;
        if (fd >= 0 && (setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes) != 0 ||
                        bind(fd, a->ai_addr, a->ai_addrlen) != 0 || listen(fd, SOMAXCONN) != 0)) {
            close(fd);
            fd = -1;
        }
    }
    freeaddrinfo(found);
    return fd;
}

int boundPort(int fd) {
    // Room for either family; the one getsockname reports decides which struct is read. For a
    // configured port 0 this yields the number the kernel picked.
    sockaddr_storage address{};
    socklen_t size = sizeof address;
    if (getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        return -1;
    }
    return ntohs(address.ss_family == AF_INET6
                     ? reinterpret_cast<const sockaddr_in6*>(&address)->sin6_port
                     : reinterpret_cast<const sockaddr_in*>(&address)->sin_port);
}

// Gives no value for a missing or unreadable header, as with a chunked body; handle() then finds
// the size by counting the bytes as they come.
std::optional<std::size_t> declaredLength(MHD_Connection* connection) {
    const char* value =
        MHD_lookup_connection_value(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_CONTENT_LENGTH);
    std::size_t length = 0;
    if (value == nullptr ||
        std::from_chars(value, value + std::char_traits<char>::length(value), length).ec !=
            std::errc()) {
        return std::nullopt;
    }
    return length;
}

MHD_Result collectHeader(void* headers, MHD_ValueKind, const char* name, const char* value) {
    static_cast<std::vector<std::pair<std::string, std::string>>*>(headers)->emplace_back(
        name, value == nullptr ? "" : value);
    return MHD_YES;
}

// Nothing thrown may cross into the library's C code.
HttpAnswer answerOf(const HttpRoute& route, const HttpRequest& request) {
    try {
        return route.handle(request);
    } catch (const std::exception&) {
        return HttpAnswer{500, {}, {}, {}};
    }
}

} // namespace

std::vector<std::string_view> HttpRequest::headerLines(std::string_view name) const {
    std::vector<std::string_view> lines;
    for (const auto& [key, value] : headers) {
        if (equalsIgnoringCase(key, name)) {
            lines.push_back(value);
        }
    }
    return lines;
}

std::string_view HttpRequest::header(std::string_view name) const {
    const std::vector<std::string_view> lines = headerLines(name);
    return lines.empty() ? std::string_view() : lines.front();
}

// One request from its head to its answer. The library keeps it for us between its calls.
struct HttpServer::Exchange {
    std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
    std::string path;
    const HttpRoute* route = nullptr;
    HttpRequest request;
    bool lastOnConnection = false;
    bool tooLarge = false;
    // Keeps a further call from the library from queueing the same request twice.
    bool dispatched = false;
    std::optional<HttpAnswer> ready; // set by the worker before it resumes the connection
};

// What the server keeps of one connection between the library's calls.
struct HttpServer::Connection {
    int socket = -1;
    unsigned requests = 0; // so that keep-alive has an end
};

struct HttpServer::Callbacks {
    static MHD_Result onRequest(void* self, MHD_Connection* connection, const char* url,
                                const char* method, const char*, const char* data,
                                std::size_t* size, void** context) {
        return static_cast<HttpServer*>(self)->handle(connection, url, method, data, size, context)
                   ? MHD_YES
                   : MHD_NO;
    }

    // The request is over, answered or not: the connection's clock runs for the next one.
    static void onCompleted(void* self, MHD_Connection* connection, void** context,
                            MHD_RequestTerminationCode) {
        delete static_cast<Exchange*>(*context);
        *context = nullptr;
        static_cast<HttpServer*>(self)->m_deadlines.await(state(connection).socket);
    }

    static void onConnection(void* self, MHD_Connection* connection, void** context,
                             MHD_ConnectionNotificationCode code) {
        RequestDeadlines& deadlines = static_cast<HttpServer*>(self)->m_deadlines;
        if (code == MHD_CONNECTION_NOTIFY_STARTED) {
            auto* opened = new Connection;
            opened->socket =
                MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD)->connect_fd;
            *context = opened;
            deadlines.await(opened->socket);
        } else {
            auto* closed = static_cast<Connection*>(*context);
            // Cleared while the socket number still belongs to this connection: once closed, the
            // kernel may give the number to a new one, which must not inherit the deadline.
            deadlines.clear(closed->socket);
            delete closed;
            *context = nullptr;
        }
    }

    static Connection& state(MHD_Connection* connection) {
        return *static_cast<Connection*>(
            MHD_get_connection_info(connection, MHD_CONNECTION_INFO_SOCKET_CONTEXT)
                ->socket_context);
    }
};

HttpServer::HttpServer(const HttpServerOptions& options, std::vector<HttpRoute> routes)
    : m_options(options), m_routes(std::move(routes)), m_workers(options.workers),
      m_deadlines(std::chrono::seconds(options.limits.requestSeconds)) {
    m_listenSocket = listenOn(options.listen, options.port);
    m_port = m_listenSocket < 0 ? -1 : boundPort(m_listenSocket);
    // A failed listen and an unreadable port both end here. The destructor doesn't run when a
    // constructor throws, so the socket has to be closed by hand.
    if (m_port <= 0) {
        if (m_listenSocket >= 0) {
            close(m_listenSocket);
        }
        throw std::runtime_error("cannot listen on " + options.listen + ":" +
                                 std::to_string(options.port));
    }
    const ConnectionLimits& limits = options.limits;
    // Each item holds an option, an integer and a pointer. For the two callbacks the integer
    // carries the function's address and the pointer the `self` it will be given.
    std::vector<MHD_OptionItem> items = {
        {MHD_OPTION_LISTEN_SOCKET, m_listenSocket, nullptr},
        {MHD_OPTION_CONNECTION_LIMIT, connectionsWithinFileLimit(limits.connections), nullptr},
        {MHD_OPTION_PER_IP_CONNECTION_LIMIT, limits.perAddress, nullptr},
        {MHD_OPTION_CONNECTION_TIMEOUT, limits.requestSeconds, nullptr},
        {MHD_OPTION_CONNECTION_MEMORY_LIMIT, static_cast<intptr_t>(limits.memoryBytes), nullptr},
        {MHD_OPTION_NOTIFY_COMPLETED, reinterpret_cast<intptr_t>(&Callbacks::onCompleted), this},
        {MHD_OPTION_NOTIFY_CONNECTION, reinterpret_cast<intptr_t>(&Callbacks::onConnection), this},
    };
    unsigned flags = MHD_USE_INTERNAL_POLLING_THREAD | MHD_USE_EPOLL | MHD_ALLOW_SUSPEND_RESUME;
    if (!options.tlsCertificatePem.empty()) {
        flags |= MHD_USE_TLS;
        // Points into m_options, not into the `options` argument, so that the PEM text lives as
        // long as the server.
        items.push_back(
            {MHD_OPTION_HTTPS_MEM_CERT, 0, const_cast<char*>(m_options.tlsCertificatePem.c_str())});
        items.push_back(
            {MHD_OPTION_HTTPS_MEM_KEY, 0, const_cast<char*>(m_options.tlsKeyPem.c_str())});
    }
    items.push_back({MHD_OPTION_END, 0, nullptr});
    m_daemon = MHD_start_daemon(flags, 0, nullptr, nullptr, &Callbacks::onRequest, this,
                                MHD_OPTION_ARRAY, items.data(), MHD_OPTION_END);
    if (m_daemon == nullptr) {
        close(m_listenSocket);
        throw std::runtime_error(options.tlsCertificatePem.empty()
                                     ? "cannot start serving HTTP"
                                     : "cannot load the TLS certificate or key");
    }
}

HttpServer::~HttpServer() {
    stop();
}

void HttpServer::stop() {
    // A null daemon means the work is done, so the destructor may follow an explicit stop().
    if (m_daemon == nullptr) {
        return;
    }
    // Ends accepting while open connections go on, and hands the listening socket back, so closing
    // it falls to this function.
    const MHD_socket listening = MHD_quiesce_daemon(m_daemon);
    // A suspended connection must be resumed before the daemon stops: its worker does that.
    m_workers.finish();
    MHD_stop_daemon(m_daemon);
    m_daemon = nullptr;
    if (listening != MHD_INVALID_SOCKET) {
        close(listening);
    }
}

bool HttpServer::handle(MHD_Connection* connection, const char* url, const char* method,
                        const char* data, std::size_t* size, void** context) {
    if (*context == nullptr) {
        auto* exchange = new Exchange;
        *context = exchange;
        exchange->path = url;
        // The counter is raised before the comparison: with requestsPerConnection at 100, the
        // hundredth request is the last one.
        exchange->lastOnConnection =
            ++Callbacks::state(connection).requests >= m_options.limits.requestsPerConnection;
        // Method and path must match exactly, so a known path asked for with another method also
        // gets 404. If two routes match, the later one wins.
        for (const HttpRoute& route : m_routes) {
            if (route.method == method && route.path == url) {
                exchange->route = &route;
            }
        }
        if (exchange->route == nullptr) {
            return answer(connection, *exchange, HttpAnswer{404, {}, {}, {}});
        }
        const std::optional<std::size_t> length = declaredLength(connection);
        // The bound itself is allowed: with bodyBytes at 262144, a declared 262144 is read and
        // 262145 is refused here, before its body is stored.
        if (length && *length > m_options.bodyBytes) {
            return answer(connection, *exchange, exchange->route->tooLarge);
        }
        HttpRequest& request = exchange->request;
        request.method = method;
        request.path = url;
        request.peer = addressText(
            MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS)->client_addr);
        MHD_get_connection_values(connection, MHD_HEADER_KIND, &collectHeader, &request.headers);
        request.body.reserve(length.value_or(0));
        return true;
    }
    Exchange& exchange = *static_cast<Exchange*>(*context);
    if (*size > 0) {
        // Saved before the zero, which tells the library that every byte was taken.
        const std::size_t received = *size;
        *size = 0;
        // The flag is tested as well as the sum because the body is emptied below: without it,
        // later parts would be counted from 0 again and stored.
        if (exchange.tooLarge || exchange.request.body.size() + received > m_options.bodyBytes) {
            // A body without a declared length is found too large on the way. The library answers
            // only once the body has come, so the rest is read and dropped, within the request's
            // time like any body.
            exchange.tooLarge = true;
            exchange.lastOnConnection = true;
            // The swap gives the memory back at once, where clear() could keep the capacity.
            std::string().swap(exchange.request.body);
            return true;
        }
        exchange.request.body.append(data, received);
        return true;
    }
    if (exchange.tooLarge) {
        return answer(connection, exchange, exchange.route->tooLarge);
    }
    // Must come before the test of `dispatched`, which stays true after the worker is done; the
    // other way round, the answer would never be sent.
    if (exchange.ready) {
        return answer(connection, exchange, *exchange.ready);
    }
    if (exchange.dispatched) {
        return true;
    }
    exchange.request.received = std::chrono::steady_clock::now();
    if (!exchange.route->waits) {
        return answer(connection, exchange, answerOf(*exchange.route, exchange.request));
    }
    dispatch(connection, exchange);
    return true;
}

void HttpServer::dispatch(MHD_Connection* connection, Exchange& exchange) {
    exchange.dispatched = true;
    // The whole request has come, so the time a client has for sending it must not run on against
    // a slow handler. onCompleted starts the clock again.
    m_deadlines.clear(Callbacks::state(connection).socket);
    // Suspended before the job is queued: a quick worker could otherwise resume a connection that
    // isn't suspended yet, and the later suspension would have nobody to end it.
    MHD_suspend_connection(connection);
    Exchange* pending = &exchange;
    const bool queued = m_workers.run([connection, pending] {
        // `ready` is set before the resume, since the event thread may then send the answer and
        // delete the Exchange at any moment. The worker must not touch `pending` after resuming.
        pending->ready = answerOf(*pending->route, pending->request);
        MHD_resume_connection(connection);
    });
    // No worker has the job, so nobody else would resume the connection. handle() then finds the
    // 503 in `ready` and sends it like any other answer.
    if (!queued) {
        exchange.ready = HttpAnswer{503, {}, {}, {}};
        MHD_resume_connection(connection);
    }
}

bool HttpServer::answer(MHD_Connection* connection, Exchange& exchange, const HttpAnswer& answer) {
    // The library must copy the body: `answer` may be a temporary, or part of an Exchange, and be
    // gone before the last byte is sent.
    MHD_Response* response = MHD_create_response_from_buffer(
        answer.body.size(), const_cast<char*>(answer.body.data()), MHD_RESPMEM_MUST_COPY);
    if (response == nullptr) {
        return false;
    }
    if (!answer.contentType.empty()) {
        MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, answer.contentType.c_str());
    }
    for (const auto& [name, value] : answer.headers) {
        MHD_add_response_header(response, name.c_str(), value.c_str());
    }
    if (exchange.lastOnConnection) {
        MHD_add_response_header(response, MHD_HTTP_HEADER_CONNECTION, "close");
    }
    const MHD_Result queued =
        MHD_queue_response(connection, static_cast<unsigned>(answer.status), response);
    MHD_destroy_response(response);
    // Reported once the response is queued, so the elapsed time covers the body's arrival and the
    // handler but not the sending.
    if (queued == MHD_YES && m_options.answered) {
        m_options.answered(exchange.path, answer.status,
                           std::chrono::steady_clock::now() - exchange.started);
    }
    return queued == MHD_YES;
}

} // namespace tabulon::service
