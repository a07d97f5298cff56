// tabulon-post: one form post per run, so that the program itself never maps libcurl or a TLS
// library and can end any attempt by ending this process. Reads a request (post_request.h) on
// its standard input, writes the answer's body on its standard output, and tells the outcome by
// its exit status, with the client's message on standard error.
#include "curl_form_poster.h"
#include "helper_io.h"
#include "post_request.h"

#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <unistd.h>

namespace {

using tabulon::PostOutcome;

int end(PostOutcome outcome, const char* message) {
    std::fprintf(stderr, "%s", message);
    return static_cast<int>(outcome);
}

} // namespace

int main() {
    const std::optional<std::string> input = tabulon::readStandardInput(tabulon::kMaxRequestBytes);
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
    if (!tabulon::writeAll(STDOUT_FILENO, body)) {
        return end(PostOutcome::Failed, "The network helper could not hand the answer back");
    }
    return static_cast<int>(PostOutcome::Answered);
}
