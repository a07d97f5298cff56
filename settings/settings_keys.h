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

// The language the learner chose ("en", "de", ...); absent until the learner first chooses one.
inline constexpr std::string_view kLanguage = "Language";

// The practice plans: "List" holds their ids in order ("1,3"), "Plan 1" the text of plan 1 and
// "Plan 1 Best" its best sprint score; "Last Id" the highest id ever given.
inline constexpr std::string_view kPlans = "Plans";
inline constexpr std::string_view kPlanList = "List";
inline constexpr std::string_view kLastPlanId = "Last Id";
inline constexpr std::string_view kPlanPrefix = "Plan ";
inline constexpr std::string_view kBestSuffix = " Best";

inline constexpr std::string_view kCorrectCount = "Correct";
inline constexpr std::string_view kWrongCount = "Wrong";

} // namespace tabulon::keys
