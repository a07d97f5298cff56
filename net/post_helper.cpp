// tabulon-post: one form post per run, so that the program itself never maps libcurl or a TLS
// library and can end any attempt by ending this process. Reads a request (post_request.h) on
// its standard input, writes the answer's body on its standard output, and tells the outcome by
// its exit status, with the client's message on standard error.
#include "curl_form_poster.h"
#include "post_request.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <unistd.h>

namespace {

using tabulon::PostOutcome;

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

int end(PostOutcome outcome, const char* message) {
    std::fprintf(stderr, "%s", message);
    return static_cast<int>(outcome);
}

// The whole of standard input, or nothing when it can't be read or is too large to be a request.
std::optional<std::string> readInput() {
    std::string input;
    char buffer[64 * 1024];
    for (;;) {
        // One byte more than may still come tells a request that is too large.
        const std::size_t room = tabulon::kMaxRequestBytes - input.size() + 1;
        const ssize_t got = ::read(STDIN_FILENO, buffer, std::min(sizeof buffer, room));
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0 || static_cast<std::size_t>(got) == room) {
            return std::nullopt;
        }
        if (got == 0) {
            return input;
        }
        input.append(buffer, static_cast<std::size_t>(got));
    }
}

} // namespace

int main() {
    const std::optional<std::string> input = readInput();
    const std::optional<tabulon::PostRequest> request =
        input ? tabulon::decodePostRequest(*input) : std::nullopt;
    if (!request) {
        return end(PostOutcome::Failed, "The network helper was given no valid request");
    }
    std::string body;
    try {
        tabulon::CurlFormPoster poster({request->caFile});
        body = poster.post(request->address, request->lines, request->timeoutMs);
    } catch (const tabulon::UntrustedServerError& refused) {
        return end(PostOutcome::Untrusted, refused.what());
    } catch (const std::exception& failure) {
        return end(PostOutcome::Failed, failure.what());
    }
    if (!writeAll(STDOUT_FILENO, body)) {
        return end(PostOutcome::Failed, "The network helper could not hand the answer back");
    }
    return static_cast<int>(PostOutcome::Answered);
}
