#pragma once

namespace tabulon {

class SoundPlayer;

// The entry point of the audio module: a new player owned by the caller.
using CreateSoundPlayerFunction = SoundPlayer* (*)();
inline constexpr const char* kCreateSoundPlayerSymbol = "tabulon_create_sound_player";

} // namespace tabulon
