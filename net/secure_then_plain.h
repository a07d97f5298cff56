#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tabulon {

class FormPoster;

// What one post to the maker's service gave, over one or two attempts.
struct ServiceReply {
    // The body of the attempt that was answered; none when neither was.
    std::optional<std::string> answer;
    // The secure attempt's message when nobody answered it, or the server was untrusted.
    std::optional<std::string> secureFailure;
    // The plain attempt's message when it was made and nobody answered it.
    std::optional<std::string> plainFailure;

    // The answer came over plain http, after the secure attempt failed.
    bool answeredOverPlain() const { return answer && secureFailure; }
};

// Posts the lines to "https://" + address and, only when nobody answered there, to "http://" +
// address. A server that failed the certificate or host-name check answered in the maker's name:
// the plain attempt would hand it the lines, so none is made. Never throws what the poster
// throws.
ServiceReply postSecureThenPlain(FormPoster& poster, const std::string& address,
                                 const std::vector<std::string>& lines, std::int32_t timeoutMs);

} // namespace tabulon
