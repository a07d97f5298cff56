/*
 * Runs a loopback TCP server whose replies are scripted by a callback. The constructor opens the
 * listener and starts the accept thread, which gives each accepted socket a thread that runs the
 * callback and then closes the socket. The destructor sets the closing flag under the mutex, wakes
 * waiting callbacks through the condition variable and the accept thread through a pipe. It joins
 * the accept thread first, so the list of connection threads can't grow while it is walked.
 */
#include "raw_server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace tabulon::test {

std::string RawServer::Connection::readRequestHead() {
    std::string head;
    char buffer[4096];
    // The size is checked before a read, so the result can reach 65535 + 4096 bytes. Bytes after
    // the blank line that came in the same read are kept.
    while (head.find("\r\n\r\n") == std::string::npos && head.size() < 65536) {
        pollfd ready{m_fd, POLLIN, 0};
        // Each wait lasts two seconds at most; a silent client gets the loop ended with whatever
        // came so far.
        if (::poll(&ready, 1, 2000) <= 0) {
            break;
        }
        const ssize_t count = ::recv(m_fd, buffer, sizeof buffer, 0);
        if (count <= 0) {
            break;
        }
        head.append(buffer, static_cast<std::size_t>(count));
    }
    return head;
}

bool RawServer::Connection::send(std::string_view bytes) {
    while (!bytes.empty()) {
        // MSG_NOSIGNAL turns a closed peer into an error return; otherwise SIGPIPE would end the
        // test process. A call may take fewer bytes than offered, hence the loop.
        const ssize_t count = ::send(m_fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (count <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(count));
    }
    return true;
}

bool RawServer::Connection::pauseFor(std::chrono::milliseconds pause) {
    std::unique_lock lock(m_server.m_mutex);
    // wait_for returns the predicate's value, true once closing, so a pause that ran its full time
    // gives true here.
    return !m_server.m_closingChanged.wait_for(lock, pause, [this] { return m_server.m_closing; });
}

void RawServer::Connection::holdOpen() {
    std::unique_lock lock(m_server.m_mutex);
    m_server.m_closingChanged.wait(lock, [this] { return m_server.m_closing; });
}

RawServer::RawServer(Behaviour behaviour) : m_behaviour(std::move(behaviour)) {
    m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    // The port stays 0, which lets the system pick a free one; getsockname then reads it back into
    // the same address.
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (m_listener < 0 || ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        ::listen(m_listener, 16) != 0 ||
        ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
        ::pipe2(m_wake, O_CLOEXEC) != 0) {
        throw std::runtime_error("setting up the raw test server failed");
    }
    m_port = ntohs(address.sin_port);
    m_acceptor = std::thread([this] { acceptLoop(); });
}

RawServer::~RawServer() {
    {
        const std::lock_guard lock(m_mutex);
        m_closing = true;
    }
    m_closingChanged.notify_all();
    const char wake = 0;
    [[maybe_unused]] const auto written = ::write(m_wake[1], &wake, 1);
    m_acceptor.join();
    for (auto& connection : m_connections) {
        connection.join();
    }
    ::close(m_listener);
    ::close(m_wake[0]);
    ::close(m_wake[1]);
}

void RawServer::acceptLoop() {
    for (;;) {
        pollfd ready[2] = {{m_listener, POLLIN, 0}, {m_wake[0], POLLIN, 0}};
        // The pipe is looked at before accepting, so closing wins over a client that is still
        // queued.
        if (::poll(ready, 2, -1) < 0 || (ready[1].revents & POLLIN) != 0) {
            return;
        }
        const int fd = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) {
            continue;
        }
        ++m_accepted;
        m_connections.emplace_back([this, fd] {
            Connection connection(fd, *this);
            m_behaviour(connection);
            ::close(fd);
        });
    }
}

} // namespace tabulon::test
