#pragma once

#include <string>

namespace tabulon {

// Plays a WAV file in the background. A new call stops the sound of the previous one;
// a file that can't be played plays nothing. Never blocks and never throws.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    virtual void play(const std::string& file) = 0;
};

} // namespace tabulon
