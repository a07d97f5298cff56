#pragma once

#include "shell_opener.h"

namespace tabulon {

// The Windows shell: addresses through its "open" verb, text files in Notepad.
class WindowsShellOpener final : public ShellOpener {
public:
    void open(const std::string& address) override;
    void openTextFile(const std::string& path) override;
};

} // namespace tabulon
