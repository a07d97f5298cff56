#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tabulon {

// Posts name=value lines as an HTML form and gives back the answer's body. One attempt per call,
// no state kept between calls, callable from any thread.
class FormPoster {
public:
    virtual ~FormPoster() = default;
    // `address` is the full URL; an "https://" address (in any letter case) takes the secure
    // client, which returns the body whatever the status; any other takes the plain client, for
    // which a 4xx or 5xx status is an error. `timeoutMs` bounds the connection and, once more,
    // the wait for the answer. Throws std::runtime_error with the client's message when no
    // answer is obtained.
    virtual std::string post(const std::string& address, const std::vector<std::string>& lines,
                             std::int32_t timeoutMs) = 0;
};

} // namespace tabulon
