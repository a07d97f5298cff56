#pragma once

#include "platform/form_poster.h"

#include <string>

namespace tabulon {

// Form posting on libcurl: a new easy handle per call, HTTP/1.1, no redirects followed, only
// http and https. The server's certificate and host name are always checked. Runs inside the
// helper executable only; an answer larger than kMaxAnswerBytes is an error.
class CurlFormPoster final : public FormPoster {
public:
    struct Options {
        // A file of trusted certificates in place of the system's (tests set it, nothing else).
        std::string caFile;
    };

    CurlFormPoster();
    explicit CurlFormPoster(Options options);

    // Connecting may take `timeoutMs`, the connected server may stay silent for `timeoutMs` at
    // a time, and the whole post takes at most twice `timeoutMs`. A refused certificate or host
    // name throws UntrustedServerError.
    std::string post(const std::string& address, const std::vector<std::string>& lines,
                     std::int32_t timeoutMs) override;

private:
    Options m_options;
};

} // namespace tabulon
