#include "windows_shell_opener.h"

#include "wide_text_windows.h"

// After windows.h, which it builds on.
#include <windows.h>
// The other system headers build on windows.h.
#include <shellapi.h>

namespace tabulon {

void WindowsShellOpener::open(const std::string& address) {
    // Owned by the desktop, no parameters, no working folder, show command 0: the shell hands
    // the address to the default browser. Its answer is not looked at.
    ShellExecuteW(GetDesktopWindow(), L"open", wideFromUtf8(address).c_str(), nullptr, nullptr,
                  SW_HIDE);
}

void WindowsShellOpener::openTextFile(const std::string& path) {
    // The path is one quoted parameter, so that blanks in it stay part of it; a quote can't
    // occur in a Windows file name.
    const std::wstring parameter = L"\"" + wideFromUtf8(path) + L"\"";
    ShellExecuteW(GetActiveWindow(), nullptr, L"notepad.exe", parameter.c_str(), nullptr,
                  SW_SHOWNORMAL);
}

} // namespace tabulon
