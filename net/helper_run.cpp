#include "helper_run.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

namespace tabulon {

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::size_t kMaxMessageBytes = 4096;

[[noreturn]] void failWithErrno(const std::string& what) {
    throw std::runtime_error(what + ": " + std::strerror(errno));
}

class Fd {
public:
    Fd() = default;
    explicit Fd(int fd) : m_fd(fd) {}
    ~Fd() { reset(); }
    Fd(Fd&& other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}
    Fd& operator=(Fd&& other) noexcept {
        reset(std::exchange(other.m_fd, -1));
        return *this;
    }

    int get() const { return m_fd; }
    explicit operator bool() const { return m_fd >= 0; }
    void reset(int fd = -1) {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
        m_fd = fd;
    }

private:
    int m_fd = -1;
};

// Both ends close on exec: a helper started meanwhile from another thread inherits neither.
std::pair<Fd, Fd> makePipe(const std::string& name) {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) {
        failWithErrno("Can't start the " + name);
    }
    return {Fd(ends[0]), Fd(ends[1])};
}

// A socket pair in place of a pipe for the helper's input: writing to it after the helper has
// gone fails with EPIPE instead of raising SIGPIPE in this process.
std::pair<Fd, Fd> makeSocketPair(const std::string& name) {
    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
        failWithErrno("Can't start the " + name);
    }
    return {Fd(ends[0]), Fd(ends[1])};
}

void setNonBlocking(const Fd& fd, const std::string& name) {
    const int flags = ::fcntl(fd.get(), F_GETFL);
    if (flags < 0 || ::fcntl(fd.get(), F_SETFL, flags | O_NONBLOCK) != 0) {
        failWithErrno("Can't start the " + name);
    }
}

// A started helper, killed and reaped on every path that leaves it running.
class Helper {
public:
    // The helper gets `input`, `output` and `errors` as its standard streams and no other
    // descriptor of this process, with default signal handling and no signal blocked.
    Helper(const HelperCall& call, const Fd& input, const Fd& output, const Fd& errors) {
        posix_spawn_file_actions_t actions;
        posix_spawnattr_t attributes;
        if (::posix_spawn_file_actions_init(&actions) != 0) {
            throw std::runtime_error("Can't start the " + call.name + ": out of memory");
        }
        if (::posix_spawnattr_init(&attributes) != 0) {
            ::posix_spawn_file_actions_destroy(&actions);
            throw std::runtime_error("Can't start the " + call.name + ": out of memory");
        }
        sigset_t none;
        sigset_t all;
        sigemptyset(&none);
        sigfillset(&all);
        int error = 0;
        for (const int step :
             {::posix_spawn_file_actions_adddup2(&actions, input.get(), STDIN_FILENO),
              ::posix_spawn_file_actions_adddup2(&actions, output.get(), STDOUT_FILENO),
              ::posix_spawn_file_actions_adddup2(&actions, errors.get(), STDERR_FILENO),
              ::posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1),
              ::posix_spawnattr_setsigmask(&attributes, &none),
              ::posix_spawnattr_setsigdefault(&attributes, &all),
              ::posix_spawnattr_setflags(&attributes,
                                         POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF)}) {
            error = error != 0 ? error : step;
        }
        char* const arguments[] = {const_cast<char*>(call.path.c_str()), nullptr};
        if (error == 0) {
            error =
                ::posix_spawn(&m_pid, call.path.c_str(), &actions, &attributes, arguments, environ);
        }
        ::posix_spawnattr_destroy(&attributes);
        ::posix_spawn_file_actions_destroy(&actions);
        if (error != 0) {
            throw std::runtime_error("Can't start the " + call.name + " " + call.path + ": " +
                                     std::strerror(error));
        }
        // The child is not reaped before this, so the number still names it. (Debian 12's C
        // library declares pidfd_open without C linkage.)
        m_exit.reset(static_cast<int>(::syscall(SYS_pidfd_open, m_pid, 0)));
        if (!m_exit) {
            const int openError = errno;
            kill();
            errno = openError;
            failWithErrno("Can't watch the " + call.name);
        }
    }
    ~Helper() {
        if (!m_reaped) {
            kill();
        }
    }
    Helper(const Helper&) = delete;
    Helper& operator=(const Helper&) = delete;

    // Readable once the helper has ended.
    int exitEvent() const { return m_exit.get(); }

    // Ends the helper, whatever it is doing, and reaps it.
    void kill() {
        ::kill(m_pid, SIGKILL);
        reap();
    }

    siginfo_t reap() {
        siginfo_t info{};
        while (::waitid(P_PID, static_cast<id_t>(m_pid), &info, WEXITED) != 0 && errno == EINTR) {
        }
        m_reaped = true;
        return info;
    }

private:
    pid_t m_pid = -1;
    Fd m_exit;
    bool m_reaped = false;
};

// Reads what `fd` has now into `text`, keeping at most `limit` bytes; false at its end.
bool readAvailable(const Fd& fd, std::string& text, std::size_t limit, bool& overflowed) {
    std::array<char, 64 * 1024> buffer;
    for (;;) {
        const ssize_t got = ::read(fd.get(), buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            return true;
        }
        if (got <= 0) {
            return false;
        }
        const auto bytes = static_cast<std::size_t>(got);
        const std::size_t room = limit - std::min(limit, text.size());
        overflowed = overflowed || bytes > room;
        text.append(buffer.data(), std::min(bytes, room));
    }
}

} // namespace

HelperOutcome runHelper(const HelperCall& call) {
    std::string_view unsent = call.input;
    const auto deadline = Clock::now() + call.bound;

    auto [input, helperInput] = makeSocketPair(call.name);
    auto [output, helperOutput] = makePipe(call.name);
    auto [errors, helperErrors] = makePipe(call.name);
    Helper helper(call, helperInput, helperOutput, helperErrors);
    helperInput.reset();
    helperOutput.reset();
    helperErrors.reset();
    setNonBlocking(input, call.name);
    setNonBlocking(output, call.name);
    setNonBlocking(errors, call.name);

    HelperOutcome outcome;
    bool messageTooLong = false;
    bool ended = false;
    // Until the helper has ended and both its outputs are read to their ends.
    while (!ended || output || errors) {
        const auto left =
            std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) {
            helper.kill();
            throw std::runtime_error("No answer in time: the " + call.name + " was stopped after " +
                                     std::to_string(call.bound.count()) + " ms");
        }
        std::array<pollfd, 5> watched{{{call.stopEvent, POLLIN, 0},
                                       {ended ? -1 : helper.exitEvent(), POLLIN, 0},
                                       {output.get(), POLLIN, 0},
                                       {errors.get(), POLLIN, 0},
                                       {input.get(), POLLOUT, 0}}};
        if (::poll(watched.data(), watched.size(), static_cast<int>(left)) < 0) {
            if (errno == EINTR) {
                continue;
            }
            failWithErrno("Can't wait for the " + call.name);
        }
        if (watched[0].revents != 0) {
            helper.kill();
            throw std::runtime_error("The program is ending: the " + call.name + " was stopped");
        }
        ended = ended || watched[1].revents != 0;
        if (watched[2].revents != 0 &&
            !readAvailable(output, outcome.output, call.outputLimit, outcome.outputTooLarge)) {
            output.reset();
        }
        if (outcome.outputTooLarge) {
            helper.kill();
            return outcome;
        }
        if (watched[3].revents != 0 &&
            !readAvailable(errors, outcome.message, kMaxMessageBytes, messageTooLong)) {
            errors.reset();
        }
        if (watched[4].revents != 0) {
            const ssize_t sent =
                ::send(input.get(), unsent.data(), unsent.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
            if (sent > 0) {
                unsent.remove_prefix(static_cast<std::size_t>(sent));
            }
            // Sent whole, the end of the input tells the helper so; a helper that stopped
            // reading says why through its exit status.
            if (unsent.empty() || (sent < 0 && errno != EAGAIN && errno != EINTR)) {
                input.reset();
            }
        }
    }

    const siginfo_t status = helper.reap();
    outcome.exited = status.si_code == CLD_EXITED;
    outcome.status = status.si_status;
    return outcome;
}

} // namespace tabulon
