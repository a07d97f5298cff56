#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace tabulon {

// The platform's file-open and colour dialogs, shown modally over the window in front; tests
// answer them from a script.
class Pickers {
public:
    virtual ~Pickers() = default;
    // The chosen file's full path, or nothing when cancelled. `initialFolder` may be empty.
    virtual std::optional<std::string> pickFile(const std::string& fileName,
                                                const std::string& initialFolder) = 0;
    // Colours as 0x00BBGGRR; nothing when cancelled.
    virtual std::optional<std::uint32_t> pickColour(std::uint32_t current) = 0;
};

} // namespace tabulon
