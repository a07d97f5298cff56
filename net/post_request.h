#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tabulon {

// What the poster hands the helper executable on its standard input. The lines never go on the
// helper's command line, which every account on the machine can read.
struct PostRequest {
    std::string address;
    std::int32_t timeoutMs = 0;
    // A file of trusted certificates in place of the system's; empty for the system's.
    std::string caFile;
    std::vector<std::string> lines;

    bool operator==(const PostRequest&) const = default;
};

// How the helper ended; on a failure its standard error holds the client's message.
enum class PostOutcome : int {
    Answered = 0,
    Failed = 1,
    // The server's certificate or host name was refused.
    Untrusted = 2,
};

// An answer body larger than this is an error of the attempt.
inline constexpr std::size_t kMaxAnswerBytes = std::size_t{1} << 20;
// The most a request may take on the helper's input.
inline constexpr std::size_t kMaxRequestBytes = std::size_t{16} << 20;

// Each field as a netstring ("<length>:<bytes>,"): address, time-out, certificate file, then one
// per line. Any byte may stand in a field, line breaks of a feedback message among them.
std::string encodePostRequest(const PostRequest& request);
// Nothing when `text` is not one whole request with a time-out from 0 to 2^31 - 1.
std::optional<PostRequest> decodePostRequest(std::string_view text);

} // namespace tabulon
