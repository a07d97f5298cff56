// The audio module: loaded on the first sound, so the sound libraries stay out of start-up.
#include "platform/sound_player.h"
#include "sound_module.h"

#include <canberra.h>
#include <cstdint>
#include <new>
#include <sys/stat.h>

namespace tabulon {
namespace {

// Every cue shares one id, so cancelling it stops whichever cue is still playing.
constexpr std::uint32_t kCueId = 1;

// The library opens the file blocking and reads it to its end: a FIFO would hold the GUI thread
// for ever and a device would never end, so only a regular file (or a link to one) is played.
bool isRegularFile(const std::string& file) {
    struct stat info {};
    return ::stat(file.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// The desktop's event-sound library, which lets the sound server play each file out to its end.
class CanberraSoundPlayer final : public SoundPlayer {
public:
    CanberraSoundPlayer() = default;
    CanberraSoundPlayer(const CanberraSoundPlayer&) = delete;
    CanberraSoundPlayer& operator=(const CanberraSoundPlayer&) = delete;
    ~CanberraSoundPlayer() override { closeContext(); }

    void play(const std::string& file) override {
        // A server that went away (restarted, say) leaves the context dead for good: connect
        // afresh once and play again. Without a server each cue makes one quick, failing attempt.
        for (int attempt = 0; attempt < 2; ++attempt) {
            if (m_context == nullptr && !openContext()) {
                return;
            }
            ca_context_cancel(m_context, kCueId);
            if (!isRegularFile(file)) {
                return;
            }
            const int result =
                ca_context_play(m_context, kCueId, CA_PROP_MEDIA_FILENAME, file.c_str(), nullptr);
            if (result != CA_ERROR_STATE && result != CA_ERROR_DISCONNECTED) {
                return;
            }
            closeContext();
        }
    }

private:
    bool openContext() {
        if (ca_context_create(&m_context) != CA_SUCCESS) {
            m_context = nullptr;
            return false;
        }
        if (ca_context_open(m_context) != CA_SUCCESS) {
            closeContext();
            return false;
        }
        return true;
    }

    void closeContext() {
        if (m_context != nullptr) {
            ca_context_destroy(m_context);
            m_context = nullptr;
        }
    }

    ca_context* m_context = nullptr;
};

} // namespace
} // namespace tabulon

extern "C" __attribute__((visibility("default"))) tabulon::SoundPlayer*
tabulon_create_sound_player() {
    return new (std::nothrow) tabulon::CanberraSoundPlayer();
}
