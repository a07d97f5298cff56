#pragma once

#include "text/marked_text.h"

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tabulon::learners {

// The longest name a learner gets, in characters: a list and a caption show it whole.
inline constexpr std::size_t kMaxNameLength = 40;

// A name the registry will not keep; what() says why, for the parent to read, in English and
// shown() in the learner's language. `why` is a marked text, its "%1" standing for `part`.
class NameRefused : public MarkedError<std::invalid_argument> {
public:
    explicit NameRefused(const char* why, std::string part = {})
        : MarkedError(MarkedText::pattern(why, {std::move(part)})) {}
};

// The name as typed, blanks trimmed at both ends. Throws NameRefused for one that is empty, not
// UTF-8, holds a control character or is longer than kMaxNameLength. A name is only ever shown
// and kept inside a file: no file or folder is named after it.
std::string checkedName(std::string_view typed);

} // namespace tabulon::learners
