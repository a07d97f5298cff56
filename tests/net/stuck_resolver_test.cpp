// A name look-up that never gets an answer, in the helper the poster starts. The test moves its
// process, and so the helper, into a mount and network namespace of its own, where the
// resolver's configuration names a loopback name server that takes each question and never
// answers, so nothing outside the process is touched. Entering a user namespace needs a process
// with one thread: this executable holds this test alone.
#include "net/helper_form_poster.h"
#include "tests/support/temp_folder.h"

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sched.h>
#include <stdexcept>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tabulon {
namespace {

bool writeFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream file(path);
    file << text;
    file.close();
    return !file.fail();
}

// As root directly; otherwise as root of a user namespace, where the system allows one.
bool enterNamespacesOfItsOwn() {
    if (::unshare(CLONE_NEWNS | CLONE_NEWNET) == 0) {
        return true;
    }
    const std::string uid = std::to_string(::geteuid());
    const std::string gid = std::to_string(::getegid());
    return ::unshare(CLONE_NEWUSER | CLONE_NEWNS | CLONE_NEWNET) == 0 &&
           writeFile("/proc/self/setgroups", "deny") &&
           writeFile("/proc/self/uid_map", "0 " + uid + " 1") &&
           writeFile("/proc/self/gid_map", "0 " + gid + " 1");
}

// A new network namespace starts with its loopback device down.
bool bringLoopbackUp() {
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return false;
    }
    ifreq request{};
    std::strncpy(request.ifr_name, "lo", IFNAMSIZ - 1);
    bool up = ::ioctl(fd, SIOCGIFFLAGS, &request) == 0;
    if (up) {
        request.ifr_flags = static_cast<short>(request.ifr_flags | IFF_UP);
        up = ::ioctl(fd, SIOCSIFFLAGS, &request) == 0;
    }
    ::close(fd);
    return up;
}

// Lays `file` over the system file `target`, for this namespace only.
void cover(const char* target, const std::filesystem::path& file, const std::string& text) {
    ASSERT_TRUE(writeFile(file, text));
    ASSERT_EQ(::mount(file.c_str(), target, nullptr, MS_BIND, nullptr), 0)
        << target << ": " << std::strerror(errno);
}

TEST(StuckNameLookUp, EndsTheAttemptAtItsTimeOutAndLeavesTheLookUpBehind) {
    if (!enterNamespacesOfItsOwn()) {
        GTEST_SKIP() << "no mount and network namespace of its own here: " << std::strerror(errno);
    }
    ASSERT_EQ(::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr), 0)
        << std::strerror(errno);
    const test::TempFolder folder;
    // The longest wait the resolver allows for one question, asked once.
    cover("/etc/resolv.conf", folder.path() / "resolv.conf",
          "nameserver 127.0.0.1\noptions timeout:30 attempts:1\n");
    cover("/etc/nsswitch.conf", folder.path() / "nsswitch.conf", "hosts: dns\n");
    ASSERT_TRUE(bringLoopbackUp()) << std::strerror(errno);
    const int nameServer = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(53);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(nameServer, reinterpret_cast<sockaddr*>(&address), sizeof address), 0)
        << std::strerror(errno);

    constexpr std::int32_t kTimeoutMs = 500;
    HelperFormPoster poster({TABULON_POST_HELPER, {}});
    const auto start = std::chrono::steady_clock::now();
    try {
        poster.post("http://tabulon.test/php/check2.php", {"cmd=check"}, kTimeoutMs);
        ADD_FAILURE() << "the post did not fail";
    } catch (const std::runtime_error& failure) {
        EXPECT_THAT(failure.what(), ::testing::HasSubstr("Resolving timed out"));
    }
    const auto elapsedMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                               std::chrono::steady_clock::now() - start)
                               .count();
    EXPECT_GE(elapsedMs, kTimeoutMs - 20);
    EXPECT_LT(elapsedMs, kTimeoutMs + 1000);

    // The question reached the name server: the look-up was stuck, not refused at once.
    char question[512];
    EXPECT_GT(::recv(nameServer, question, sizeof question, MSG_DONTWAIT), 0);
    ::close(nameServer);
}

} // namespace
} // namespace tabulon
