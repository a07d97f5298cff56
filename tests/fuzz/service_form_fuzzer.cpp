// The service's reading of a posted form, and the admin command's output of what it stored.
// Input: a request body, read both as a feedback post and as an update check.
#include "fuzz_check.h"
#include "service/admin.h"
#include "service/requests.h"
#include "text/utf8_check.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

namespace {

using namespace tabulon::service;

bool withinBound(const std::string& text, std::size_t maxChars) {
    const auto chars = static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
    return !tabulon::firstInvalidUtf8(text) && text.find('\0') == std::string::npos &&
           chars <= maxChars;
}

// No control character reaches a terminal but the line breaks the output makes itself.
bool onlyLineBreaks(const std::string& output) {
    return std::none_of(output.begin(), output.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return (byte < 0x20 && byte != '\n') || byte == 0x7F;
    });
}

// JSON forbids raw C0 characters inside strings.
bool noRawC0(const std::string& output) {
    return std::none_of(output.begin(), output.end(),
                        [](char c) { return static_cast<unsigned char>(c) < 0x20 && c != '\n'; });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view body(reinterpret_cast<const char*>(data), size);
    const InputLimits limits;

    try {
        const FeedbackPost post = readFeedbackPost(body, limits);
        FUZZ_REQUIRE(withinBound(post.feedback, limits.messageChars));
        FUZZ_REQUIRE(withinBound(post.email, limits.emailChars));
        FUZZ_REQUIRE(withinBound(post.appName, limits.shortChars));
        FUZZ_REQUIRE(withinBound(post.version, limits.shortChars));
        FUZZ_REQUIRE(std::any_of(post.feedback.begin(), post.feedback.end(),
                                 [](char c) { return static_cast<unsigned char>(c) > ' '; }));

        const FeedbackRow rows[] = {{1, post}};
        std::ostringstream listing;
        writeListing(listing, rows);
        FUZZ_REQUIRE(onlyLineBreaks(listing.str()));
        std::ostringstream json;
        writeJsonOpening(json);
        writeJsonRows(json, rows, true);
        writeJsonClosing(json);
        const std::string array = json.str();
        FUZZ_REQUIRE(noRawC0(array));
        FUZZ_REQUIRE(std::count(array.begin(), array.end(), '\n') == 3);
    } catch (const BadRequest&) {
    }

    try {
        const CheckRequest check = readCheckRequest(body, limits);
        FUZZ_REQUIRE(withinBound(check.version, limits.shortChars));
        FUZZ_REQUIRE(withinBound(check.machine, limits.shortChars));
    } catch (const BadRequest&) {
    }
    return 0;
}
