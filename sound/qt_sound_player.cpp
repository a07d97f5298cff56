// The audio module: loaded on the first sound, so the multimedia libraries stay out of start-up.
#include "platform/sound_player.h"
#include "sound_module.h"

#include <QSoundEffect>
#include <QUrl>

namespace tabulon {
namespace {

// One shared effect: a new sound stops the one before, as two effects would play at once.
class QtSoundPlayer final : public SoundPlayer {
public:
    void play(const std::string& file) override {
        m_effect.stop();
        m_effect.setSource(QUrl::fromLocalFile(QString::fromStdString(file)));
        m_effect.play();
    }

private:
    QSoundEffect m_effect;
};

} // namespace
} // namespace tabulon

extern "C" __attribute__((visibility("default"))) tabulon::SoundPlayer*
tabulon_create_sound_player() {
    return new tabulon::QtSoundPlayer();
}
