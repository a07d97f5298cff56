// The service as deployed, in a process of its own, under the attacks that stop a front end with a
// thread per connection: idle connections, slowloris, a header flood. Throughout, a legitimate
// update check is answered within a second; afterwards the memory goes back near its idle figure.
#include "tests/service/raw_client.h"
#include "tests/support/temp_folder.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iostream>
#include <map>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace tabulon::service {
namespace {

using namespace std::chrono_literals;
using tabulon::test::RawClient;

constexpr std::int64_t kMiB = 1024 * 1024;

// tabulon-service started with a configuration of defaults over SQLite; killed at the end.
class ServiceProcess {
public:
    explicit ServiceProcess(const std::filesystem::path& folder) {
        const std::filesystem::path config = folder / "service.conf";
        std::ofstream(config) << "store = sqlite:" << (folder / "service.db").string() << "\n";
#ifdef __SANITIZE_ADDRESS__
        // The sanitizer holds freed memory back for a while, which is none of the service's.
        const char* given = std::getenv("ASAN_OPTIONS");
        setenv("ASAN_OPTIONS",
               (std::string(given == nullptr ? "" : given) + ":quarantine_size_mb=8").c_str(), 1);
#endif
        int out[2];
        if (pipe(out) != 0) {
            return;
        }
        m_pid = fork();
        if (m_pid == 0) {
            dup2(out[1], STDOUT_FILENO);
            execl(TABULON_SERVICE, TABULON_SERVICE, "--config", config.c_str(),
                  static_cast<char*>(nullptr));
            _exit(127);
        }
        close(out[1]);
        // The address line, "127.0.0.1:PORT", once it listens.
        std::string line;
        char c = 0;
        while (read(out[0], &c, 1) == 1 && c != '\n') {
            line += c;
        }
        close(out[0]);
        const std::size_t colon = line.find(':');
        m_port = colon == std::string::npos ? 0 : std::atoi(line.c_str() + colon + 1);
    }
    ~ServiceProcess() {
        if (m_pid > 0) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
        }
    }
    int port() const {
        return m_port;
    }
    // A line of /proc/PID/status, in bytes.
    std::int64_t memory(const std::string& field) const {
        std::ifstream status("/proc/" + std::to_string(m_pid) + "/status");
        for (std::string line; std::getline(status, line);) {
            if (line.starts_with(field + ":")) {
                return std::atoll(line.c_str() + field.size() + 1) * 1024;
            }
        }
        return -1;
    }
    std::size_t openFiles() const {
        const std::filesystem::path fds = "/proc/" + std::to_string(m_pid) + "/fd";
        return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(fds),
                                                      std::filesystem::directory_iterator()));
    }

private:
    pid_t m_pid = -1;
    int m_port = 0;
};

// Waits, within `bound`, until `done` holds.
template <typename Condition> bool eventually(Condition done, std::chrono::milliseconds bound) {
    const auto end = std::chrono::steady_clock::now() + bound;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) {
            return false;
        }
        std::this_thread::yield();
    }
    return true;
}

// Attackers come from addresses of their own, so that the legitimate client's address is never
// the one refused; `perAddress` stays below the service's default limit per address.
std::string attacker(int block, std::size_t index, std::size_t perAddress = 50) {
    return "127." + std::to_string(block) + "." + std::to_string(index / perAddress / 250) + "." +
           std::to_string(1 + index / perAddress % 250);
}

class AttackTest : public ::testing::Test {
protected:
    // The attackers' sockets, with room to spare; the service raises its own limit.
    static void SetUpTestSuite() {
        constexpr rlim_t kFiles = 4096;
        rlimit files{};
        getrlimit(RLIMIT_NOFILE, &files);
        if (files.rlim_cur < kFiles) {
            files.rlim_cur = kFiles;
            // Above the hard limit as root, as CI runs; within it otherwise.
            files.rlim_max = std::max(files.rlim_max, kFiles);
            if (setrlimit(RLIMIT_NOFILE, &files) != 0) {
                getrlimit(RLIMIT_NOFILE, &files);
                files.rlim_cur = std::min(files.rlim_max, kFiles);
                setrlimit(RLIMIT_NOFILE, &files);
            }
        }
    }

    // One update check from 127.0.0.1: how long its answer took; a failed check counts as never.
    std::chrono::milliseconds check() {
        const auto start = std::chrono::steady_clock::now();
        RawClient client(service.port());
        const bool sent = client.send(test::formPost("/php/check2.php", "cmd=check&version=3.3"));
        const std::string answer = client.readUntilClosed(5s);
        const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now() - start);
        const bool answered = sent && answer.starts_with("HTTP/1.1 200") &&
                              answer.ends_with("ERROR: no version is published\r\n");
        return answered ? took : std::chrono::milliseconds::max();
    }
    void expectAnswered(const char* during) {
        const std::chrono::milliseconds took = check();
        EXPECT_LT(took, 1s) << "a check during " << during;
        slowest[during] = std::max(slowest[during], took);
    }

    test::TempFolder folder;
    ServiceProcess service{folder.path()};
    std::map<std::string, std::chrono::milliseconds> slowest;
};

TEST_F(AttackTest, AnswersLegitimateChecksThroughIdleSlowAndFloodingConnections) {
    ASSERT_GT(service.port(), 0);
    expectAnswered("no attack");
    const std::int64_t idle = service.memory("VmRSS");

    {
        std::vector<RawClient> idlers;
        for (std::size_t i = 0; i < 2000; ++i) {
            idlers.emplace_back(service.port(), attacker(1, i));
        }
        EXPECT_TRUE(eventually([&] { return service.openFiles() >= 2000; }, 10s))
            << "the service holds " << service.openFiles() << " files";
        for (int i = 0; i < 5; ++i) {
            expectAnswered("2,000 idle connections");
        }
    }

    {
        // Each round sends every connection one more byte of its head, as slowloris does every
        // few seconds: the rounds are the attack's clock.
        std::vector<RawClient> slow;
        for (std::size_t i = 0; i < 500; ++i) {
            slow.emplace_back(service.port(), attacker(2, i));
            slow.back().send("POST /php/check2.php HTTP/1.1\r\nX-Slow: ");
        }
        for (int round = 0; round < 10; ++round) {
            for (RawClient& client : slow) {
                client.send("a");
            }
            expectAnswered("500 slowloris connections");
        }
    }

    {
        // 256 MB of header lines from eight connections at a time, each one reconnecting when the
        // service closes it.
        std::vector<std::thread> flooders;
        std::atomic<int> running{8};
        std::atomic<std::int64_t> sent{0};
        for (int f = 0; f < 8; ++f) {
            flooders.emplace_back([&, f] {
                const std::string lines = [] {
                    std::string block;
                    while (block.size() < 64 * 1024) {
                        block += "X-Flood: " + std::string(100, 'f') + "\r\n";
                    }
                    return block;
                }();
                std::int64_t mine = 0;
                for (std::size_t connection = 0; mine < 32 * kMiB; ++connection) {
                    RawClient client(service.port(), attacker(3, connection % 2000 + 2000 * f, 1));
                    if (!client.send("POST /php/check2.php HTTP/1.1\r\n")) {
                        continue;
                    }
                    while (mine < 32 * kMiB && client.send(lines)) {
                        mine += static_cast<std::int64_t>(lines.size());
                    }
                }
                sent += mine;
                --running;
            });
        }
        while (running > 0) {
            expectAnswered("a 256 MB header flood");
        }
        for (std::thread& flooder : flooders) {
            flooder.join();
        }
        EXPECT_GE(sent, 256 * kMiB);
    }

    const std::int64_t peak = service.memory("VmHWM");
    EXPECT_TRUE(eventually([&] { return service.memory("VmRSS") <= idle + 64 * kMiB; }, 20s));
    expectAnswered("no attack");
    std::cout << "memory: idle " << idle / 1024 << " kB, peak " << peak / 1024 << " kB, after "
              << service.memory("VmRSS") / 1024 << " kB\n";
    for (const auto& [during, took] : slowest) {
        std::cout << "slowest check during " << during << ": " << took.count() << " ms\n";
    }
}

} // namespace
} // namespace tabulon::service
