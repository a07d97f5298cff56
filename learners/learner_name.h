#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tabulon::learners {

// The longest name a learner gets, in characters: a list and a caption show it whole.
inline constexpr std::size_t kMaxNameLength = 40;

// A name the registry will not keep; what() says why, for the parent to read.
class NameRefused : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// The name as typed, blanks trimmed at both ends. Throws NameRefused for one that is empty, not
// UTF-8, holds a control character or is longer than kMaxNameLength. A name is only ever shown
// and kept inside a file: no file or folder is named after it.
std::string checkedName(std::string_view typed);

} // namespace tabulon::learners
