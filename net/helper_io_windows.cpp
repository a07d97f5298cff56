#include "helper_io.h"

#include <algorithm>
#include <io.h>
#include <windows.h>

namespace tabulon {

// Through the handles themselves: the C library's text mode would turn the answer's CR LF into LF.
std::optional<std::string> readStandardInput(std::size_t limit) {
    const HANDLE input = ::GetStdHandle(STD_INPUT_HANDLE);
    std::string text;
    char buffer[64 * 1024];
    for (;;) {
        // One byte more than may still come tells an input that is too large.
        const std::size_t room = limit - text.size() + 1;
        DWORD got = 0;
        if (::ReadFile(input, buffer, static_cast<DWORD>(std::min(sizeof buffer, room)), &got,
                       nullptr) == 0) {
            // The writer's end closed: the input is whole.
            return ::GetLastError() == ERROR_BROKEN_PIPE ? std::optional(text) : std::nullopt;
        }
        if (got == room) {
            return std::nullopt;
        }
        if (got == 0) {
            return text;
        }
        text.append(buffer, got);
    }
}

bool writeAll(int fd, std::string_view bytes) {
    const auto output = reinterpret_cast<HANDLE>(::_get_osfhandle(fd));
    if (output == INVALID_HANDLE_VALUE) {
        return false;
    }
    while (!bytes.empty()) {
        DWORD written = 0;
        const auto chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1 << 20));
        if (::WriteFile(output, bytes.data(), chunk, &written, nullptr) == 0 || written == 0) {
            return false;
        }
        bytes.remove_prefix(written);
    }
    return true;
}

} // namespace tabulon
