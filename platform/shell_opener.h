#pragma once

#include <string>

namespace tabulon {

// Hands addresses and files to the desktop. Failures are ignored by contract.
class ShellOpener {
public:
    virtual ~ShellOpener() = default;
    virtual void open(const std::string& address) = 0;
    virtual void openTextFile(const std::string& path) = 0;
};

} // namespace tabulon
