#pragma once

#include <string>
#include <string_view>

namespace tabulon::test {

// A path that a test writes the Linux way ("/opt/drill/wind.wav"), as this platform writes it:
// on Windows on drive c: with backslashes ("c:\opt\drill\wind.wav").
inline std::string nativePath(std::string_view path) {
#ifdef _WIN32
    std::string native = "c:";
    for (const char c : path) {
        native += c == '/' ? '\\' : c;
    }
    return native;
#else
    return std::string(path);
#endif
}

} // namespace tabulon::test
