/*
 * A bare TCP client for tests that need control over the exact bytes, the source address and when
 * each side closes. m_fd ties the methods together: it is -1 when no connection is held, which is
 * how closedWithin learns that readUntilClosed saw the end.
 */
#include "tests/service/raw_client.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tabulon::test {

// Binding before connecting fixes the address the server sees; port 0 lets the system choose.
// Failure leaves m_fd at -1 without throwing.
RawClient::RawClient(int port, const std::string& source) {
    m_fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in local{};
    local.sin_family = AF_INET;
    inet_pton(AF_INET, source.c_str(), &local.sin_addr);
    sockaddr_in remote{};
    remote.sin_family = AF_INET;
    remote.sin_port = htons(static_cast<std::uint16_t>(port));
    inet_pton(AF_INET, "127.0.0.1", &remote.sin_addr);
    if (m_fd >= 0 &&
        (bind(m_fd, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0 ||
         connect(m_fd, reinterpret_cast<const sockaddr*>(&remote), sizeof remote) != 0)) {
        close(m_fd);
        m_fd = -1;
    }
}

RawClient::~RawClient() {
    if (m_fd >= 0) {
        close(m_fd);
    }
}

// Clearing the source leaves one owner to close the descriptor.
RawClient::RawClient(RawClient&& other) noexcept : m_fd(other.m_fd) {
    other.m_fd = -1;
}

bool RawClient::send(std::string_view bytes) {
    while (!bytes.empty()) {
        // May take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a closed peer into
        // an error instead of a SIGPIPE.
        const ssize_t sent = ::send(m_fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

void RawClient::closeWrite() {
    shutdown(m_fd, SHUT_WR);
}

std::string RawClient::readUntilClosed(std::chrono::milliseconds bound) {
    // One deadline for the whole read, so a slow trickle cannot extend it.
    const auto end = std::chrono::steady_clock::now() + bound;
    std::string received;
    char buffer[4096];
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            end - std::chrono::steady_clock::now());
        pollfd wait{m_fd, POLLIN, 0};
        // A negative timeout would make poll wait forever, so expiry is tested first.
        if (left.count() <= 0 || poll(&wait, 1, static_cast<int>(left.count())) <= 0) {
            return received;
        }
        const ssize_t size = recv(m_fd, buffer, sizeof buffer, 0);
        if (size <= 0) {
            close(m_fd);
            m_fd = -1;
            return received;
        }
        received.append(buffer, static_cast<std::size_t>(size));
    }
}

bool RawClient::closedWithin(std::chrono::milliseconds bound) {
    readUntilClosed(bound);
    return m_fd < 0;
}

std::string formPost(std::string_view path, std::string_view body) {
    return "POST " + std::string(path) +
           " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n"
           "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
           std::to_string(body.size()) + "\r\n\r\n" + std::string(body);
}

} // namespace tabulon::test
