#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tabulon::test {

// A TCP server on 127.0.0.1 that misbehaves where an HTTP library can't: each accepted
// connection runs `behaviour` in a thread of its own until it returns or the server goes.
class RawServer {
public:
    class Connection {
    public:
        Connection(int fd, RawServer& server) : m_fd(fd), m_server(server) {}
        // What the client sent so far, read until a blank line or the bound.
        std::string readRequestHead();
        // False once the client has gone.
        bool send(std::string_view bytes);
        // Waits `pause`, or less when the server is closing; false then.
        bool pauseFor(std::chrono::milliseconds pause);
        // Returns when the server is closing.
        void holdOpen();

    private:
        int m_fd;
        RawServer& m_server;
    };
    using Behaviour = std::function<void(Connection&)>;

    explicit RawServer(Behaviour behaviour);
    ~RawServer();
    RawServer(const RawServer&) = delete;
    RawServer& operator=(const RawServer&) = delete;

    int port() const { return m_port; }
    std::string host() const { return "127.0.0.1:" + std::to_string(m_port); }
    int accepted() const { return m_accepted.load(); }

private:
    void acceptLoop();

    Behaviour m_behaviour;
    int m_listener = -1;
    int m_wake[2] = {-1, -1};
    int m_port = 0;
    std::atomic<int> m_accepted = 0;
    std::thread m_acceptor;
    std::vector<std::thread> m_connections;

    std::mutex m_mutex;
    std::condition_variable m_closingChanged;
    bool m_closing = false;
};

} // namespace tabulon::test
