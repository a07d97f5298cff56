// Alone in its executable, which links no HTTP or TLS library (its server is a plain socket):
// after a real post through the poster, this process must still map none of them.
#include "net/helper_form_poster.h"

#include <arpa/inet.h>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace tabulon {
namespace {

// Answers one plain HTTP request on 127.0.0.1 with "OK", once it has read the whole request.
class OneAnswerServer {
public:
    OneAnswerServer() {
        // SOCK_CLOEXEC, here and on the accepted connection, keeps these sockets from being
        // inherited by a program this process executes, such as the helper.
        m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        // The port in the zeroed address is 0, which makes the system pick a free one, and
        // getsockname reads back which. The socket listens before the thread starts, so a client
        // may connect as soon as the constructor returns.
        if (::bind(m_listener, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
            ::listen(m_listener, 1) != 0 ||
            ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
            throw std::runtime_error("can't listen on 127.0.0.1");
        }
        m_port = ntohs(address.sin_port);
        m_thread = std::thread([this] { answerOne(); });
    }
    ~OneAnswerServer() {
        ::shutdown(m_listener, SHUT_RDWR);
        // The shutdown wakes an accept4 that is still waiting, so the join also ends when no
        // client ever came. The listener is closed after the join, while no other thread can still
        // be using its number.
        m_thread.join();
        ::close(m_listener);
    }
    OneAnswerServer(const OneAnswerServer&) = delete;
    OneAnswerServer& operator=(const OneAnswerServer&) = delete;

    std::string address() const {
        return "http://127.0.0.1:" + std::to_string(m_port) + "/php/check2.php";
    }

private:
    void answerOne() {
        const int connection = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0) {
            return;
        }
        std::string request;
        char buffer[4096];
        std::size_t end = std::string::npos;
        std::size_t length = 0;
        // The blank line that closes the header is 4 bytes long. With the header ending at 100 and
        // a 9-byte body such as "cmd=check", reading goes on until 113 bytes are there.
        while (end == std::string::npos || request.size() < end + 4 + length) {
            const ssize_t got = ::recv(connection, buffer, sizeof buffer, 0);
            if (got <= 0) {
                break;
            }
            request.append(buffer, static_cast<std::size_t>(got));
            // Searches all that has come so far, so a blank line split between two reads is still
            // found.
            if (end == std::string::npos && (end = request.find("\r\n\r\n")) != std::string::npos) {
                const std::size_t field = request.find("Content-Length: ");
                // The field's name, colon and space take 16 characters, and stoul stops at the
                // line end after the digits. A missing field gives npos, which is not below `end`,
                // so the length is 0.
                length = field < end ? std::stoul(request.substr(field + 16)) : 0;
            }
        }
        const std::string answer = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nOK";
        ::send(connection, answer.data(), answer.size(), MSG_NOSIGNAL);
        ::close(connection);
    }

    int m_listener = -1;
    int m_port = 0;
    std::thread m_thread;
};

TEST(HelperFormPoster, ThisProcessMapsNoHttpOrTlsLibraryAfterAPost) {
    OneAnswerServer server;
    HelperFormPoster poster({TABULON_POST_HELPER, {}});
    // An assertion that ends the test: without a post that went through, the look at the mappings
    // would prove nothing.
    ASSERT_EQ(poster.post(server.address(), {"cmd=check"}, 5000), "OK");

    std::ifstream maps("/proc/self/maps");
    std::vector<std::string> networkLibraries;
    // Each line names the file it maps, if it has one. The whole line is kept, so a failure prints
    // which library was found and where.
    for (std::string line; std::getline(maps, line);) {
        for (const char* library : {"libcurl", "libssl", "libcrypto", "libgnutls", "libnghttp2"}) {
            if (line.find(library) != std::string::npos) {
                networkLibraries.push_back(line);
            }
        }
    }
    EXPECT_THAT(networkLibraries, ::testing::IsEmpty());
}

} // namespace
} // namespace tabulon
