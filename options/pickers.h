#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace tabulon {

// The platform's file-open, file-save and colour dialogs, shown modally over the window in front;
// tests answer them from a script.
class Pickers {
public:
    virtual ~Pickers() = default;
    // The chosen file's full path, or nothing when cancelled. `initialFolder` may be empty.
    virtual std::optional<std::string> pickFile(const std::string& fileName,
                                                const std::string& initialFolder) = 0;
    // Where to save a new file: a full path, or nothing when cancelled. The dialog starts in the
    // home folder with `suggestedName`, showing files that match `filter` ("PDF documents
    // (*.pdf)").
    virtual std::optional<std::string> pickSaveFile(const std::string& caption,
                                                    const std::string& suggestedName,
                                                    const std::string& filter) = 0;
    // Colours as 0x00BBGGRR; nothing when cancelled.
    virtual std::optional<std::uint32_t> pickColour(std::uint32_t current) = 0;
};

} // namespace tabulon
