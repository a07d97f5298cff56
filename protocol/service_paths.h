#pragma once

#include <string_view>

namespace tabulon {

// The two scripts of the maker's web service, each the path after the host.

// Takes a check form, answers the lines of check_answer.h.
inline constexpr const char* kCheckPath = "/php/check2.php";
// Takes a feedback form, answers kFeedbackReceived once the message is stored.
inline constexpr const char* kFeedbackPath = "/php/feedback.php";

// The whole answer of a stored feedback; anything else means it was not taken.
inline constexpr std::string_view kFeedbackReceived = "OK";

} // namespace tabulon
