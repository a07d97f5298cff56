// The audio module on Windows: the multimedia library's PlaySoundW, loaded on the first sound.
#include "platform/sound_player.h"
#include "platform/wide_text_windows.h"
#include "sound_module.h"

#include <windows.h>
// The other system headers build on windows.h.
#include <algorithm>
#include <array>
#include <cwctype>
#include <mmsystem.h>
#include <new>
#include <string_view>

namespace tabulon {
namespace {

// A file name that Windows takes for a device wherever it stands ("con", "com1.wav", ...).
bool isDeviceName(std::wstring_view path) {
    const std::size_t slash = path.find_last_of(L"\\/:");
    std::wstring name(path.substr(slash == std::wstring_view::npos ? 0 : slash + 1));
    name = name.substr(0, name.find(L'.'));
    while (!name.empty() && name.back() == L' ') {
        name.pop_back();
    }
    std::transform(name.begin(), name.end(), name.begin(),
                   [](wchar_t c) { return static_cast<wchar_t>(std::towlower(c)); });
    static constexpr std::array<std::wstring_view, 6> kDevices = {L"con", L"prn",    L"aux",
                                                                  L"nul", L"conin$", L"conout$"};
    if (std::find(kDevices.begin(), kDevices.end(), name) != kDevices.end()) {
        return true;
    }
    return name.size() == 4 && (name.starts_with(L"com") || name.starts_with(L"lpt")) &&
           name[3] >= L'1' && name[3] <= L'9';
}

// A folder or a device can never be a sound, and a device may never end: those play nothing.
// Everything else goes to the system, which plays its default sound for what it can't play.
bool isPlayable(const std::wstring& path) {
    if (path.starts_with(L"\\\\.\\") || path.starts_with(L"\\\\?\\") || isDeviceName(path)) {
        return false;
    }
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes == INVALID_FILE_ATTRIBUTES ||
           (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) == 0;
}

class WinmmSoundPlayer final : public SoundPlayer {
public:
    void play(const std::string& file) override {
        const std::wstring path = wideFromUtf8(file);
        if (!isPlayable(path)) {
            // Stops the earlier sound, as a new cue would.
            PlaySoundW(nullptr, nullptr, 0);
            return;
        }
        // No module, asynchronous playback alone: a registered sound name or a file.
        PlaySoundW(path.c_str(), nullptr, SND_ASYNC);
    }
};

} // namespace
} // namespace tabulon

extern "C" __declspec(dllexport) tabulon::SoundPlayer* tabulon_create_sound_player() {
    return new (std::nothrow) tabulon::WinmmSoundPlayer();
}
