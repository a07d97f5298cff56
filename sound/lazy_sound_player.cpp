#include "lazy_sound_player.h"

#include "sound_module.h"

#include <QLibrary>
#include <QtDebug>

namespace tabulon {

LazySoundPlayer::LazySoundPlayer(std::string moduleFolder)
    : m_moduleFolder(std::move(moduleFolder)) {}

LazySoundPlayer::~LazySoundPlayer() = default;

void LazySoundPlayer::play(const std::string& file) {
    if (!m_loadTried) {
        m_loadTried = true;
        load();
    }
    if (m_player) {
        m_player->play(file);
    }
}

void LazySoundPlayer::load() {
    // The module stays loaded for the rest of the run; the player lives in its code.
    QLibrary module(QString::fromStdString(m_moduleFolder + "/" + TABULON_SOUND_MODULE));
    module.setLoadHints(QLibrary::PreventUnloadHint);
    if (auto create =
            reinterpret_cast<CreateSoundPlayerFunction>(module.resolve(kCreateSoundPlayerSymbol))) {
        m_player.reset(create());
    }
    // Said once, so that a package without its audio module does not go silent unnoticed.
    if (!m_player) {
        qWarning("Sounds are off: the audio module could not be loaded: %s",
                 qUtf8Printable(module.errorString()));
    }
}

} // namespace tabulon
