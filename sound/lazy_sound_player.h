#pragma once

#include "platform/sound_player.h"

#include <memory>
#include <string>

namespace tabulon {

// Loads the audio module beside the executable on the first play, so start-up never pays for
// the sound libraries. Without the module (one warning says why) or a sound server it plays
// nothing.
class LazySoundPlayer final : public SoundPlayer {
public:
    explicit LazySoundPlayer(std::string moduleFolder);
    ~LazySoundPlayer() override;

    void play(const std::string& file) override;
    // Whether the audio module is loaded and playing goes to it.
    bool isLoaded() const { return m_player != nullptr; }

private:
    void load();

    std::string m_moduleFolder;
    bool m_loadTried = false;
    std::unique_ptr<SoundPlayer> m_player;
};

} // namespace tabulon
