/*
 * Looks up the sound file for a cue in the settings and hands it to the player, storing a default
 * path first when there is none.
 */
#include "sound_cues.h"

#include "platform/sound_player.h"
#include "settings/ini_file.h"
#include "settings/settings_keys.h"

namespace tabulon {

// Keeps references, so the settings and the player must outlive this object.
SoundCues::SoundCues(IniFile& settings, SoundPlayer& player, std::string programFolder,
                     PathCase pathCase)
    : m_settings(settings), m_player(player), m_programFolder(std::move(programFolder)),
      m_pathCase(pathCase) {}

std::string defaultSoundPath(std::string_view programFolder, std::string_view fileName,
                             PathCase pathCase) {
    std::string path(programFolder);
    path += kPathSeparator;
    path += fileName;
    return foldPathCase(path, pathCase);
}

void SoundCues::PlaySoundCue(std::string_view key, std::string_view defaultFileName) {
    if (m_settings.ReadString(keys::kInterface, keys::kPlaySounds, "") != keys::kYes) {
        return;
    }
    if (m_settings.ReadString(keys::kInterface, key, "").empty()) {
        m_settings.WriteString(keys::kInterface, key,
                               defaultSoundPath(m_programFolder, defaultFileName, m_pathCase));
        // If this throws, the path is already in memory, so the next call for the key goes
        // straight to playing.
        m_settings.UpdateFile();
    }
    m_player.play(m_settings.ReadString(keys::kInterface, key, ""));
}

} // namespace tabulon
