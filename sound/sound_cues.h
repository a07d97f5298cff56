#pragma once

#include "platform/paths.h"

#include <string>
#include <string_view>

namespace tabulon {

class IniFile;
class SoundPlayer;

// A default sound: the program's folder, a separator and the file name, under the path case.
std::string defaultSoundPath(std::string_view programFolder, std::string_view fileName,
                             PathCase pathCase);

// The four cues of the practice loop. Each plays only while "Play Sounds" is exactly "Yes"; an
// empty sound key is first filled with the default file in the program's folder and written.
class SoundCues {
public:
    SoundCues(IniFile& settings, SoundPlayer& player, std::string programFolder,
              PathCase pathCase = kPlatformPathCase);

    void PlaySoundCue(std::string_view key, std::string_view defaultFileName);

private:
    IniFile& m_settings;
    SoundPlayer& m_player;
    std::string m_programFolder;
    PathCase m_pathCase;
};

// The default file of each cue.
inline constexpr std::string_view kOperationSoundFile = "wind.wav";
inline constexpr std::string_view kNextSoundFile = "next.wav";
inline constexpr std::string_view kCorrectSoundFile = "correct.wav";
inline constexpr std::string_view kWrongSoundFile = "wrong.wav";

} // namespace tabulon
