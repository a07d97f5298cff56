/*
 * Each post counts itself in under the mutex, runs its helper with the mutex free, so that posts
 * can overlap, and turns the helper's outcome into an answer or an exception. Stopping sets the
 * flag, makes the shared event readable and waits for the count to reach zero. The destructor
 * relies on that wait: it closes the event only when no attempt still polls it.
 */
#include "helper_form_poster.h"

#include "helper_run.h"
#include "post_request.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <sys/eventfd.h>
#include <unistd.h>
#include <utility>

namespace tabulon {

namespace {

constexpr const char* kHelperName = "network helper";

std::string messageOr(std::string message, const std::string& fallback) {
    return message.empty() ? fallback : message;
}

} // namespace

std::string postHelperIn(const std::string& programFolder) {
    return programFolder + "/" + TABULON_POST_HELPER_NAME;
}

HelperFormPoster::HelperFormPoster(Options options)
    : m_options(std::move(options)), m_stopEvent(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
    if (m_stopEvent < 0) {
        throw std::runtime_error(std::string("Can't set up the network helper: ") +
                                 std::strerror(errno));
    }
}

HelperFormPoster::~HelperFormPoster() {
    stop();
    ::close(m_stopEvent);
}

void HelperFormPoster::stop() {
    std::unique_lock lock(m_mutex);
    if (!m_stopped) {
        m_stopped = true;
        const std::uint64_t one = 1;
        // The event stays readable: it is never read.
        [[maybe_unused]] const ssize_t written = ::write(m_stopEvent, &one, sizeof one);
    }
    // A repeated call skips the write but still waits here. Waiting releases the mutex, which the
    // leaving posts need to count themselves out.
    m_attemptEnded.wait(lock, [this] { return m_attempts == 0; });
}

std::string HelperFormPoster::post(const std::string& address,
                                   const std::vector<std::string>& lines, std::int32_t timeoutMs) {
    {
        const std::lock_guard lock(m_mutex);
        if (m_stopped) {
            throw std::runtime_error("The program is ending: nothing more is posted");
        }
        // Counted under the same lock as the check, so stop() either refuses this post or waits
        // for it.
        ++m_attempts;
    }
    // Counts the post out on a return and on a throw; a missed one would leave stop() waiting
    // forever. Notifying under the lock keeps stop() from returning, and the poster from being
    // destroyed, before the notification is made.
    struct Leaving {
        HelperFormPoster& poster;
        ~Leaving() {
            const std::lock_guard lock(poster.m_mutex);
            --poster.m_attempts;
            poster.m_attemptEnded.notify_all();
        }
    } leaving{*this};

    const std::string request = encodePostRequest({address, timeoutMs, m_options.caFile, lines});
    // A time-out of 5000 ms gives a bound of 12000 ms.
    HelperOutcome outcome = runHelper({m_options.helperPath, kHelperName, request,
                                       2 * std::chrono::milliseconds(timeoutMs) + kStartMargin,
                                       kMaxAnswerBytes, m_stopEvent});
    // Tested first because runHelper kills such a helper and returns without filling in how it
    // ended.
    if (outcome.outputTooLarge) {
        throw std::runtime_error("The answer is larger than 1 MiB");
    }
    if (!outcome.exited) {
        throw std::runtime_error("The network helper ended by signal " +
                                 std::to_string(outcome.status));
    }
    // A status that matches no case leaves the switch and is thrown below like Failed.
    switch (static_cast<PostOutcome>(outcome.status)) {
    case PostOutcome::Answered:
        return std::move(outcome.output);
    case PostOutcome::Untrusted:
        throw UntrustedServerError(
            messageOr(std::move(outcome.message), "The server is not trusted"));
    case PostOutcome::Failed:
        break;
    }
    throw std::runtime_error(
        messageOr(std::move(outcome.message),
                  "The network helper failed with status " + std::to_string(outcome.status)));
}

} // namespace tabulon
