#pragma once

#include "shell_opener.h"

namespace tabulon {

// The desktop's handlers (xdg-open on Linux); failures are ignored.
class QtShellOpener final : public ShellOpener {
public:
    void open(const std::string& address) override;
    void openTextFile(const std::string& path) override;
};

} // namespace tabulon
