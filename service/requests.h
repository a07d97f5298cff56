#pragma once

#include "form_fields.h"
#include "store.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tabulon::service {

// The largest request body and field the service reads, in bytes and characters (code points).
// The program's memo holds 10000 characters and sends each line break as two, so a message may
// reach twice that, after a like or dislike mark.
struct InputLimits {
    std::size_t bodyBytes = 256 * 1024;
    std::size_t fields = 16;
    std::size_t messageChars = 20100;
    std::size_t emailChars = 100;
    std::size_t shortChars = 200; // every other field: app name, version, system, locale, ...
};

// What one update check tells: the program's version and its machine identifier, if sent.
struct CheckRequest {
    std::string version;
    std::string machine;
};

// The fields of an update check (cmd=check). Throws BadRequest.
CheckRequest readCheckRequest(std::string_view body, const InputLimits& limits);

// A feedback post (cmd=feedback, a non-blank message) as a row to store. Throws BadRequest.
FeedbackPost readFeedbackPost(std::string_view body, const InputLimits& limits);

// What every store keeps as text: valid UTF-8 without NUL in every field of the post. Throws
// BadRequest naming the field.
void checkStorable(const FeedbackPost& post);

// The update check's answer: six lines, the fields the program reads on lines 1, 2, 4 and 6.
// Without a published version it is an "ERROR" answer, which the program ignores.
std::string checkAnswer(const Release& release);

// What may be published: one line of valid UTF-8 in each field, so that no field can break the
// answer's lines. Throws BadRequest.
void checkPublishable(const Release& release);

} // namespace tabulon::service
