/*
 * Builds the lines of the feedback request, posts them and judges the answer. trimText and
 * withCrLfBreaks serve both directions: they shape the outgoing memo and bring the answer into the
 * form that is compared.
 */
#include "feedback_request.h"

#include "net/secure_then_plain.h"
#include "protocol/form_fields.h"

namespace tabulon {

namespace {

bool isTrimmed(char c) {
    // Without the cast, bytes of UTF-8 letters, which are 0x80 and above, would be negative where
    // char is signed and would be trimmed as blanks.
    return static_cast<unsigned char>(c) <= ' ';
}

// Line breaks of any kind (CR LF, LF, CR) as CR LF.
std::string withCrLfBreaks(const std::string& text) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            // The line feed of a pair is skipped so that the pair counts as one break: "a\r\n\nb"
            // becomes "a\r\n\r\nb".
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
            result += "\r\n";
        } else {
            result += text[i];
        }
    }
    return result;
}

} // namespace

std::string trimText(const std::string& text) {
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && isTrimmed(text[first])) {
        ++first;
    }
    // For a text of blanks alone, first has already reached last, so this loop doesn't run and the
    // result is empty.
    while (last > first && isTrimmed(text[last - 1])) {
        --last;
    }
    return text.substr(first, last - first);
}

std::string assembleFeedbackMessage(FeedbackMark mark, const std::string& memo) {
    std::string message;
    if (mark == FeedbackMark::Like) {
        message += "I like it!\r";
    } else if (mark == FeedbackMark::Dislike) {
        message += "I dislike it!\r";
    }
    return message + withCrLfBreaks(trimText(memo));
}

std::vector<std::string> feedbackRequestLines(const FeedbackSender& sender,
                                              const std::string& message,
                                              const std::string& email) {
    std::vector<std::string> lines = {
        formLine(kCommandField, kFeedbackCommand), formLine(kAppNameField, sender.appCaption),
        formLine(kVersionField, sender.versionText), formLine(kFeedbackField, message)};
    const std::string address = trimText(email);
    if (!address.empty()) {
        lines.push_back(formLine(kEmailField, address));
    }
    return lines;
}

std::string postFeedback(FormPoster& poster, const std::string& endpoint,
                         const std::vector<std::string>& lines) {
    // A missing answer becomes an empty string, which isFeedbackDelivered counts as not delivered.
    return postSecureThenPlain(poster, endpoint, lines, kFeedbackTimeoutMs)
        .answer.value_or(std::string());
}

bool isFeedbackDelivered(const std::string& answer) {
    // "OK\n" passes, while "OK\nmore" doesn't.
    return trimText(withCrLfBreaks(answer)) == kFeedbackReceived;
}

} // namespace tabulon
