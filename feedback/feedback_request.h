#pragma once

#include "feedback_choice.h"
#include "protocol/service_paths.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tabulon {

class FormPoster;

// Each attempt's bound for connecting, and for each silence of the server once connected.
inline constexpr std::int32_t kFeedbackTimeoutMs = 3000;

// The text cut at both ends: every character up to and including the space goes.
std::string trimText(const std::string& text);

// The "feedback" field: the mark's words, each followed by a lone carriage return, then the
// memo trimmed, its line breaks as carriage return and line feed pairs. `memo` breaks its
// lines with line feeds, as the memo box gives them.
std::string assembleFeedbackMessage(FeedbackMark mark, const std::string& memo);

// What the program tells the script about itself.
struct FeedbackSender {
    std::string appCaption;  // "BRELLAX - Tabulon"
    std::string versionText; // "3.3"
};

// The form's lines in order; "email" only for a non-empty (trimmed) address.
std::vector<std::string> feedbackRequestLines(const FeedbackSender& sender,
                                              const std::string& message, const std::string& email);

// Posts to "https://" + endpoint and, only when that attempt fails with an error, to
// "http://" + endpoint with the same lines; never after a server failed the certificate or
// host-name check. Returns the answer, empty when no attempt gave one; never throws.
std::string postFeedback(FormPoster& poster, const std::string& endpoint,
                         const std::vector<std::string>& lines);

// Whether the script took the feedback: its answer, lines joined by CR LF and trimmed, is
// exactly "OK".
bool isFeedbackDelivered(const std::string& answer);

} // namespace tabulon
