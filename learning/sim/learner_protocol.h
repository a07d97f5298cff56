#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tabulon::learning {

// A learner process that broke the protocol: the message names the learner, its line and what
// was expected.
class ProtocolError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A click on a multiple-choice question: the button, 1 to 4, and the response time.
struct Click {
    std::int32_t button = 0;
    std::int32_t ms = 0;
};

// A typed answer; no value for "don't know".
struct TypedAnswer {
    std::optional<std::int64_t> value;
    std::int32_t ms = 0;
};

// The learner's lines, read strictly: fields separated by one space, whole decimal numbers
// without sign or padding. Each returns no value for a line that does not fit.
bool isOk(std::string_view line);
std::optional<Click> parseClick(std::string_view line);
std::optional<TypedAnswer> parseTypedAnswer(std::string_view line);

} // namespace tabulon::learning
