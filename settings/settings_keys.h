#pragma once

#include <string_view>

namespace tabulon::keys {

inline constexpr std::string_view kInterface = "Interface";
inline constexpr std::string_view kStats = "Stats";

inline constexpr std::string_view kPlaySounds = "Play Sounds";
inline constexpr std::string_view kYes = "Yes";
inline constexpr std::string_view kNo = "No";

// "Yes" when weak facts come more often; absent until the learner first sets it.
inline constexpr std::string_view kWeakFactsMoreOften = "Weak Facts More Often";
// "Yes" for adaptive practice, which then holds over the key above; absent until first chosen.
inline constexpr std::string_view kAdaptivePractice = "Adaptive Practice";

inline constexpr std::string_view kCorrectCount = "Correct";
inline constexpr std::string_view kWrongCount = "Wrong";

} // namespace tabulon::keys
