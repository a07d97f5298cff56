#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace tabulon::test {

// A TCP client that misbehaves where an HTTP library won't: it stops halfway, half-closes, or
// sends its bytes as slowly or as many as the test says.
class RawClient {
public:
    // Connects to 127.0.0.1:port from `source` (any address of 127.0.0.0/8); connected() tells.
    explicit RawClient(int port, const std::string& source = "127.0.0.1");
    ~RawClient();
    RawClient(RawClient&& other) noexcept;
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;

    bool connected() const { return m_fd >= 0; }
    // False once the service has closed the connection.
    bool send(std::string_view bytes);
    // No more bytes from this side; the service may still answer.
    void closeWrite();
    // Everything the service sends until it closes the connection, or until `bound` has passed.
    std::string readUntilClosed(std::chrono::milliseconds bound);
    // Whether the service closed the connection within `bound`.
    bool closedWithin(std::chrono::milliseconds bound);

private:
    int m_fd = -1;
};

// A form POST as the program sends it, asking the service to close after its answer.
std::string formPost(std::string_view path, std::string_view body);

} // namespace tabulon::test
