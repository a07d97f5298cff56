#include "secure_then_plain.h"

#include "platform/form_poster.h"

#include <exception>

namespace tabulon {

ServiceReply postSecureThenPlain(FormPoster& poster, const std::string& address,
                                 const std::vector<std::string>& lines, std::int32_t timeoutMs) {
    ServiceReply reply;
    try {
        reply.answer = poster.post("https://" + address, lines, timeoutMs);
        return reply;
    } catch (const UntrustedServerError& forged) {
        reply.secureFailure = forged.what();
        return reply;
    } catch (const std::exception& failure) {
        reply.secureFailure = failure.what();
    }
    try {
        reply.answer = poster.post("http://" + address, lines, timeoutMs);
    } catch (const std::exception& failure) {
        reply.plainFailure = failure.what();
    }
    return reply;
}

} // namespace tabulon
