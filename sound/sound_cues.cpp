/*
 * Reads the sound switch and the cue's path afresh for every cue, then hands the path to the
 * player.
 */
#include "sound_cues.h"

#include "platform/sound_player.h"

namespace tabulon {

SoundCues::SoundCues(Settings& settings, SoundPlayer& player)
    : m_settings(settings), m_player(player) {}

void SoundCues::PlaySoundCue(SoundCue cue) {
    if (!m_settings.playSounds()) {
        return;
    }
    m_player.play(m_settings.soundPath(cue));
}

} // namespace tabulon
