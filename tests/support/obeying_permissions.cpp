/*
 * Forks a child that drops two file-access capabilities, runs the body there and sends its text
 * back through a pipe. The drop comes after the fork, so the parent keeps its own capabilities.
 * Whatever the body changes in memory is lost with the child; only the returned string reaches the
 * caller.
 */
#include "obeying_permissions.h"

#include <cerrno>
#include <cstring>
#include <exception>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tabulon::test {

namespace {

// Whether the overriding capabilities are gone from this process for good.
bool dropOverrides() {
    // Pid 0 means the calling thread. Version 3 spreads each capability set over two 32-bit words,
    // hence the array.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};
    if (::syscall(SYS_capget, &header, data) != 0) {
        return false;
    }
    for (const unsigned capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH}) {
        // The capabilities are numbers 1 and 2, so both fall in word 0, as masks 0x2 and 0x4.
        // Clearing the permitted bit as well keeps them from being raised again.
        const auto bit = 1u << (capability % 32);
        data[capability / 32].effective &= ~bit;
        data[capability / 32].permitted &= ~bit;
        data[capability / 32].inheritable &= ~bit;
    }
    return ::syscall(SYS_capset, &header, data) == 0;
}

// A write may take only part of the text, so it goes on from `done`. An interrupted call is
// repeated; another error gives up, and the parent gets a shortened text.
void writeWhole(int fd, const std::string& text) {
    for (std::size_t done = 0; done < text.size();) {
        const ssize_t count = ::write(fd, text.data() + done, text.size() - done);
        if (count < 0 && errno != EINTR) {
            return;
        }
        if (count > 0) {
            done += static_cast<std::size_t>(count);
        }
    }
}

} // namespace

std::string inChildObeyingPermissions(const std::function<std::string()>& body) {
    int report[2];
    if (::pipe(report) != 0) {
        return std::string("could not make a pipe: ") + std::strerror(errno);
    }
    const pid_t child = ::fork();
    if (child < 0) {
        return std::string("could not fork: ") + std::strerror(errno);
    }
    if (child == 0) {
        ::close(report[0]);
        std::string result;
        if (!dropOverrides()) {
            result = std::string("could not give up CAP_DAC_OVERRIDE: ") + std::strerror(errno);
        } else {
            try {
                result = body();
            } catch (const std::exception& error) {
                result = std::string("threw: ") + error.what();
            }
        }
        writeWhole(report[1], result);
        // Skips the test framework's handlers at exit, which belong to the parent.
        ::_exit(0);
    }
    ::close(report[1]);
    std::string result;
    char buffer[4096];
    // Reads to the end before waitpid(): a child with more text than the pipe holds would
    // otherwise block while the parent waits for it. The end only arrives because the parent has
    // closed its own writing side.
    for (;;) {
        const ssize_t count = ::read(report[0], buffer, sizeof buffer);
        if (count > 0) {
            result.append(buffer, static_cast<std::size_t>(count));
        } else if (count == 0 || errno != EINTR) {
            break;
        }
    }
    ::close(report[0]);
    int status = 0;
    // A child killed by a signal may have sent part of its text; that is dropped for this message.
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
        return "could not finish: the child ended abnormally";
    }
    return result;
}

} // namespace tabulon::test
