// Posts through WinHTTP to real servers on 127.0.0.1 of the test's own (Winsock, one request
// each), under Wine or Windows.
#include "net/winhttp_form_poster.h"

#include <winsock2.h>
// The other system headers build on winsock2.h.
#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <thread>

namespace tabulon {
namespace {

// Listens on a free port of 127.0.0.1 and answers each connection with `answer`, or never when
// it is empty; keeps the last request it read.
class LoopbackServer {
public:
    explicit LoopbackServer(std::string answer) : m_answer(std::move(answer)) {
        WSADATA data{};
        WSAStartup(MAKEWORD(2, 2), &data);
        m_listener = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // The port is still zero here, which lets the system choose a free one; getsockname then
        // reads back which it was.
        bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(m_listener, 4);
        int size = sizeof address;
        getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &size);
        m_port = ntohs(address.sin_port);
        // Started last, because serve uses the listener at once. The socket already listens by
        // now, so a client may connect as soon as the constructor returns, even before accept is
        // reached.
        m_thread = std::thread([this] { serve(); });
    }
    // Ends the thread wherever it waits: closing the listener ends an accept that no client came
    // for, and shutting down the client ends a recv. Only then can join return, and WSACleanup has
    // to follow it because the thread uses sockets to its end.
    ~LoopbackServer() {
        closesocket(m_listener);
        // A silent server's client may hold its connection open.
        const SOCKET client = m_client.exchange(INVALID_SOCKET);
        if (client != INVALID_SOCKET) {
            shutdown(client, SD_BOTH);
        }
        m_thread.join();
        WSACleanup();
    }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    std::string address() const {
        return "http://127.0.0.1:" + std::to_string(m_port) + "/php/check2.php";
    }
    // Read it after post has given back an answer: the thread completes the request before it
    // sends one, and no lock guards the string.
    std::string request() const { return m_request; }

private:
    // Serves a single connection and then ends, so each test needs a server for each request it
    // wants answered.
    void serve() {
        const SOCKET client = accept(m_listener, nullptr, nullptr);
        if (client == INVALID_SOCKET) {
            return;
        }
        m_client = client;
        char buffer[4096];
        // Headers, then as much body as Content-Length says.
        while (true) {
            const int count = recv(client, buffer, sizeof buffer, 0);
            if (count <= 0) {
                break;
            }
            m_request.append(buffer, static_cast<std::size_t>(count));
            const auto end = m_request.find("\r\n\r\n");
            const auto length = m_request.find("Content-Length: ");
            // The request is whole once it holds the headers, the four bytes of the blank line and
            // the stated body. With the headers ending at 200 and a length of 36, that is 240
            // bytes. The number starts 16 characters after the find, the length of
            // "Content-Length: ", and stoul stops at the line's end.
            if (end != std::string::npos && length != std::string::npos &&
                m_request.size() >= end + 4 + std::stoul(m_request.substr(length + 16))) {
                break;
            }
        }
        if (!m_answer.empty()) {
            send(client, m_answer.data(), static_cast<int>(m_answer.size()), 0);
            shutdown(client, SD_SEND);
        } else {
            // Silent until the client gives up.
            while (recv(client, buffer, sizeof buffer, 0) > 0) {
            }
        }
        // Withdraws the socket before closing it, so that a destructor running later finds
        // INVALID_SOCKET and leaves the closed handle alone.
        m_client.exchange(INVALID_SOCKET);
        closesocket(client);
    }

    std::string m_answer;
    SOCKET m_listener = INVALID_SOCKET;
    // Atomic because the serving thread sets it and the destructor takes it from another thread.
    std::atomic<SOCKET> m_client = INVALID_SOCKET;
    unsigned short m_port = 0;
    std::thread m_thread;
    std::string m_request;
};

std::string answer(int status, const std::string& body) {
    return "HTTP/1.1 " + std::to_string(status) +
           " X\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

TEST(WinHttpFormPoster, PostsTheFormAndGivesBackTheBody) {
    std::string request;
    {
        LoopbackServer server(answer(200, "<version>3.4</version>\r\n"));
        WinHttpFormPoster poster;
        // The fields cover the cases of the encoding: a space becomes "+", a real "+" becomes %2B,
        // only the first "=" parts name from value, a letter outside ASCII goes as its UTF-8
        // bytes, and a field without "=" gets an empty value.
        EXPECT_EQ(poster.post(server.address(), {"a=b c", "x=1&2=3+", "u=\u00FC", "empty"}, 5000),
                  "<version>3.4</version>\r\n");
        request = server.request();
    }
    EXPECT_TRUE(request.starts_with("POST /php/check2.php HTTP/1.1\r\n")) << request;
    EXPECT_NE(request.find("Content-Type: application/x-www-form-urlencoded; charset=UTF-8\r\n"),
              std::string::npos)
        << request;
    EXPECT_TRUE(request.ends_with("\r\n\r\na=b+c&x=1%262%3D3%2B&u=%C3%BC&empty=")) << request;
    EXPECT_EQ(request.find("Connection: close"), std::string::npos) << "only the secure client";
}

TEST(WinHttpFormPoster, ThePlainClientTakesAnErrorStatusForAFailure) {
    // The body reads "OK", so only the status can make this post fail.
    LoopbackServer server(answer(500, "OK"));
    WinHttpFormPoster poster;
    try {
        poster.post(server.address(), {"a=b"}, 5000);
        FAIL() << "a 500 answer was taken";
    } catch (const UntrustedServerError&) {
        // Handlers are tried in order, so this one has to stand before the one for
        // std::runtime_error to tell the two failures apart.
        FAIL() << "a plain failure is no refused certificate";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("500"), std::string::npos) << error.what();
    }
}

TEST(WinHttpFormPoster, ARefusedConnectionOrABadAddressFailsAtOnce) {
    WinHttpFormPoster poster;
    unsigned short closedPort = 0;
    {
        LoopbackServer server(answer(200, ""));
        closedPort = static_cast<unsigned short>(std::stoi(server.address().substr(17)));
    }
    const auto start = std::chrono::steady_clock::now();
    EXPECT_THROW(poster.post("http://127.0.0.1:" + std::to_string(closedPort) + "/", {}, 5000),
                 std::runtime_error);
    // Less than the time-out of 5 s, so the failure was the refusal and not a wait that ran out.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    EXPECT_THROW(poster.post("ftp://127.0.0.1/", {}, 1000), std::runtime_error);
    EXPECT_THROW(poster.post("not an address", {}, 1000), std::runtime_error);
}

TEST(WinHttpFormPoster, ASilentServerEndsTheAttemptWithinTwiceTheTimeOut) {
    LoopbackServer server("");
    WinHttpFormPoster poster;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_THROW(poster.post(server.address(), {"a=b"}, 500), std::runtime_error);
    const auto took = std::chrono::steady_clock::now() - start;
    // The lower bound, 100 ms under the time-out, leaves room for coarse timers and still shows
    // that the poster waited. The upper one is twice the time-out plus 500 ms to spare.
    EXPECT_GE(took, std::chrono::milliseconds(400));
    EXPECT_LT(took, std::chrono::milliseconds(1000 + 500));
}

TEST(WinHttpFormPoster, AStoppedPosterPostsNoMore) {
    WinHttpFormPoster poster;
    // Called with no post under way: the stop has to hold for posts that begin after it, and they
    // fail with the same exception type as other failed posts.
    poster.stop();
    EXPECT_THROW(poster.post("http://127.0.0.1:9/", {}, 1000), std::runtime_error);
}

} // namespace
} // namespace tabulon
