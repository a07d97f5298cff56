#pragma once

#include "settings/settings.h"

namespace tabulon {

class SoundPlayer;

// The four cues of the practice loop. Each plays only while "Play Sounds" is exactly "Yes"; an
// empty sound key is first filled with the default file in the program's folder and written.
class SoundCues {
public:
    SoundCues(Settings& settings, SoundPlayer& player);

    void PlaySoundCue(SoundCue cue);

private:
    Settings& m_settings;
    SoundPlayer& m_player;
};

} // namespace tabulon
