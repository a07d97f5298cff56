#pragma once

#include "colour_text.h"

#include <string_view>

namespace tabulon::keys {

inline constexpr std::string_view kInterface = "Interface";
inline constexpr std::string_view kStats = "Stats";

inline constexpr std::string_view kPlaySounds = "Play Sounds";
inline constexpr std::string_view kYes = "Yes";
inline constexpr std::string_view kNo = "No";

// "Yes" when weak facts come more often; absent until the learner first sets it.
inline constexpr std::string_view kWeakFactsMoreOften = "Weak Facts More Often";

inline constexpr std::string_view kSoundOperation = "Sound1";
inline constexpr std::string_view kSoundWrong = "Sound4";
inline constexpr std::string_view kSoundCorrect = "Sound5";
inline constexpr std::string_view kSoundNext = "Sound6";

inline constexpr std::string_view kCorrectCount = "Correct";
inline constexpr std::string_view kWrongCount = "Wrong";

// A colour key with the colour its readers use when the stored text is absent or unreadable.
struct ColourKey {
    std::string_view key;
    ColourValue fallback;
};

inline constexpr ColourKey kTextForeground{"Text Foreground Color", kColourBlack};
inline constexpr ColourKey kTextBackground{"Text Background Color", kColourWhite};
inline constexpr ColourKey kCorrectForeground{"Correct Foreground Color", kColourLime};
inline constexpr ColourKey kCorrectBackground{"Correct Background Color", kColourBlack};
inline constexpr ColourKey kWrongForeground{"Wrong Foreground Color", kColourRed};
inline constexpr ColourKey kWrongBackground{"Wrong Background Color", kColourBlack};

} // namespace tabulon::keys
