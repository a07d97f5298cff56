#pragma once

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace tabulon::test {

// A self-signed certificate for 127.0.0.1 (and no other name), made at run time into `folder`.
// It is its own authority: a client that trusts the certificate file trusts the server.
struct TestCertificate {
    std::filesystem::path certificateFile;
    std::filesystem::path keyFile;
};
TestCertificate makeTestCertificate(const std::filesystem::path& folder);

// A real HTTP or HTTPS server on 127.0.0.1 in a thread of the test, answering every POST to
// "/php/check2.php" or "/php/feedback.php" with the status and body set, and recording what it
// was sent.
class FormServer {
public:
    struct Request {
        std::string path;
        std::string body;
        std::string contentType;
        bool hasConnectionHeader = false;
        std::string connectionHeader;
        // The form's fields after the server decoded them.
        std::multimap<std::string, std::string> fields;
    };

    // A plain server.
    FormServer();
    // A TLS server with this certificate.
    explicit FormServer(const TestCertificate& certificate);
    ~FormServer();
    FormServer(const FormServer&) = delete;
    FormServer& operator=(const FormServer&) = delete;

    int port() const { return m_port; }
    // "<scheme>://127.0.0.1:<port>/php/check2.php".
    std::string address(const std::string& scheme) const;

    void answer(int status, std::string body);
    // Accepts requests and never answers them until the server is destroyed.
    void hang();
    // Answers with a body that never ends: one byte every `interval`, until the client goes.
    void drip(std::chrono::milliseconds interval);

    std::vector<Request> requests() const;
    // Waits until `count` requests have come, at most `bound`; false when they haven't.
    bool waitForRequests(std::size_t count, std::chrono::milliseconds bound) const;

private:
    void start();

    std::unique_ptr<httplib::Server> m_server;
    std::thread m_thread;
    int m_port = 0;

    mutable std::mutex m_mutex;
    std::condition_variable m_released;
    mutable std::condition_variable m_requested;
    bool m_hanging = false;
    std::chrono::milliseconds m_dripInterval{0};
    bool m_closing = false;
    int m_status = 200;
    std::string m_body;
    std::vector<Request> m_requests;
};

// A port on 127.0.0.1 where nothing listens.
int closedPort();

// A port on 127.0.0.1 whose connections stand in the listening queue and are never read: the
// connection is made, and then neither a TLS handshake nor a request is ever answered.
class SilentListener {
public:
    SilentListener();
    ~SilentListener();
    SilentListener(const SilentListener&) = delete;
    SilentListener& operator=(const SilentListener&) = delete;

    int port() const { return m_port; }

private:
    int m_socket = -1;
    int m_port = 0;
};

} // namespace tabulon::test
