#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace tabulon {

// The secure client reached a server whose certificate or host name failed the check: someone
// answered in the maker's name. A caller must not repeat the post over plain http then, which
// would hand that server what is sent and let it choose what is shown.
class UntrustedServerError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Posts name=value lines as an HTML form and gives back the answer's body. One attempt per call,
// no state kept between calls, callable from any thread.
class FormPoster {
public:
    virtual ~FormPoster() = default;
    // `address` is the full URL; an "https://" address (in any letter case) takes the secure
    // client, which returns the body whatever the status; any other takes the plain client, for
    // which a 4xx or 5xx status is an error. `timeoutMs` = T bounds the attempt: connecting
    // (name look-up and TLS included) may take T, the server may then stay silent for T at a
    // time, and the whole attempt ends after 2T however the server drips its answer.
    // Throws UntrustedServerError when the server's certificate or name is refused, and
    // std::runtime_error with the client's message when no answer is obtained otherwise.
    virtual std::string post(const std::string& address, const std::vector<std::string>& lines,
                             std::int32_t timeoutMs) = 0;
};

} // namespace tabulon
