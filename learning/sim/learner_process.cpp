/*
 * Starts a learner program under a shell and talks with it line by line over two pipes, one for
 * each direction. A question first makes sure that no stray output is waiting, then is written
 * whole, and then its answer is read against a deadline. Bytes that arrive beyond the answer's
 * line end stay in a buffer shared by the reading and the checking, which is how a line too many
 * is noticed at the next question or at the farewell. Broken conversations end in a ProtocolError
 * that names the learner.
 */
#include "learning/sim/learner_process.h"

#include "learning/sim/learner_protocol.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace tabulon::learning {

namespace {

// A learner's line is short; a longer one is no answer of the protocol.
constexpr std::size_t kMaxLineBytes = 4096;

// Marks the descriptor as closed, so that the destructor after finish() doesn't close a number the
// system may have given out again.
void closeIfOpen(int& fd) {
    if (fd >= 0) {
        ::close(fd);
        fd = -1;
    }
}

} // namespace

LearnerProcess::LearnerProcess(const std::string& command, std::string name,
                               std::chrono::milliseconds answerBound)
    : m_name(std::move(name)), m_answerBound(answerBound) {
    // Close-on-exec, so that a learner started by another thread holds no end of these pipes.
    int toChild[2];
    int fromChild[2];
    if (::pipe2(toChild, O_CLOEXEC) != 0) {
        fail(std::string("cannot make a pipe: ") + std::strerror(errno));
    }
    // The destructor doesn't run for an object whose constructor throws, so the first pipe is
    // closed here by hand.
    if (::pipe2(fromChild, O_CLOEXEC) != 0) {
        ::close(toChild[0]);
        ::close(toChild[1]);
        fail(std::string("cannot make a pipe: ") + std::strerror(errno));
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The copies made by dup2 don't carry close-on-exec, so the child keeps its standard input and
    // output while the original pipe ends close at exec.
    posix_spawn_file_actions_adddup2(&actions, toChild[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fromChild[1], STDOUT_FILENO);
    const char* argv[] = {"/bin/sh", "-c", command.c_str(), nullptr};
    const int spawned =
        posix_spawn(&m_pid, "/bin/sh", &actions, nullptr, const_cast<char* const*>(argv), environ);
    // The child has its own copies of these ends. If this process kept the write end of fromChild
    // open, reading would never see the end of the stream when the learner ends.
    posix_spawn_file_actions_destroy(&actions);
    ::close(toChild[0]);
    ::close(fromChild[1]);
    m_toLearner = toChild[1];
    m_fromLearner = fromChild[0];
    // posix_spawn returns the error number instead of setting errno. It only tells about /bin/sh:
    // a command that the shell can't find shows up later, as a learner that ended.
    if (spawned != 0) {
        m_pid = -1;
        fail(std::string("cannot start /bin/sh: ") + std::strerror(spawned));
    }
}

LearnerProcess::~LearnerProcess() {
    closeIfOpen(m_toLearner);
    closeIfOpen(m_fromLearner);
    // After finish() the pid is -1 and there is nothing left to end. Otherwise the kill comes
    // before the wait, which could block for as long as the learner runs, and the wait collects
    // the process so that no zombie stays.
    if (m_pid > 0) {
        // A learner that broke the protocol may not read its input any more.
        ::kill(m_pid, SIGKILL);
        ::waitpid(m_pid, nullptr, 0);
    }
}

std::string LearnerProcess::ask(const std::string& line) {
    checkNothingUnasked(line);
    write(line);
    return readLine(line);
}

void LearnerProcess::tell(const std::string& line) {
    write(line);
}

void LearnerProcess::finish() {
    checkNothingUnasked("bye");
    write("bye");
    // Both ends close before the wait: the learner sees the end of its input, and one that still
    // writes gets an error instead of blocking on a full pipe.
    closeIfOpen(m_toLearner);
    closeIfOpen(m_fromLearner);
    int status = 0;
    ::waitpid(m_pid, &status, 0);
    m_pid = -1;
}

void LearnerProcess::write(const std::string& line) {
    const std::string bytes = line + "\n";
    std::size_t sent = 0;
    // A pipe may take only part of the bytes, or a signal may interrupt the call, so it goes on
    // from what was sent.
    while (sent < bytes.size()) {
        const ssize_t n = ::write(m_toLearner, bytes.data() + sent, bytes.size() - sent);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            fail("the learner ended before \"" + line + "\"");
        }
        sent += static_cast<std::size_t>(n);
    }
    m_lastSent = line;
}

// A line the learner wrote when nobody asked is out of turn, even if it would fit the next
// question.
void LearnerProcess::checkNothingUnasked(const std::string& before) {
    // With a timeout of 0 this looks only at what has arrived by now. An ended learner gives a
    // read of 0 bytes and passes here; the write or read that follows reports it.
    pollfd ready{m_fromLearner, POLLIN, 0};
    if (::poll(&ready, 1, 0) > 0 && (ready.revents & POLLIN) != 0) {
        char buffer[kMaxLineBytes];
        const ssize_t n = ::read(m_fromLearner, buffer, sizeof buffer);
        if (n > 0) {
            m_pending.append(buffer, static_cast<std::size_t>(n));
        }
    }
    if (m_pending.empty()) {
        return;
    }
    // Without an LF, find gives npos and the whole buffer is quoted.
    const std::string line = m_pending.substr(0, m_pending.find('\n'));
    fail("line \"" + line + "\" out of turn, after \"" + m_lastSent + "\" and before \"" + before +
         "\": expected nothing");
}

std::string LearnerProcess::readLine(const std::string& question) {
    // One deadline for the whole line: a learner that sends half of it after 6 of 10 seconds has 4
    // left for the rest.
    const auto deadline = std::chrono::steady_clock::now() + m_answerBound;
    while (true) {
        const std::size_t end = m_pending.find('\n');
        if (end != std::string::npos) {
            std::string line = m_pending.substr(0, end);
            m_pending.erase(0, end + 1);
            return line;
        }
        // No LF is in the buffer here, so output without line ends can't grow it past this limit
        // plus one read.
        if (m_pending.size() > kMaxLineBytes) {
            fail("a line of more than " + std::to_string(kMaxLineBytes) + " bytes in answer to \"" +
                 question + "\"");
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd ready{m_fromLearner, POLLIN, 0};
        // poll takes a negative timeout as "wait for ever", so a deadline already passed counts as
        // a timeout without calling it.
        const int polled = left.count() > 0 ? ::poll(&ready, 1, static_cast<int>(left.count())) : 0;
        if (polled < 0 && errno == EINTR) {
            continue;
        }
        if (polled == 0) {
            fail("no answer to \"" + question + "\" within " +
                 std::to_string(m_answerBound.count()) + " ms");
        }
        char buffer[kMaxLineBytes];
        const ssize_t n = ::read(m_fromLearner, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            fail("the learner ended without answering \"" + question + "\"");
        }
        m_pending.append(buffer, static_cast<std::size_t>(n));
    }
}

void LearnerProcess::fail(const std::string& what) const {
    throw ProtocolError(m_name + ": " + what);
}

} // namespace tabulon::learning
