#pragma once

#include "pickers.h"

namespace tabulon {

// QFileDialog with no type filter and QColorDialog, owned by the modal window in front (the
// dialog that asks), else by the active window.
class QtPickers final : public Pickers {
public:
    std::optional<std::string> pickFile(const std::string& fileName,
                                        const std::string& initialFolder) override;
    std::optional<std::string> pickSaveFile(const std::string& caption,
                                            const std::string& suggestedName,
                                            const std::string& filter) override;
    std::optional<std::uint32_t> pickColour(std::uint32_t current) override;
};

} // namespace tabulon
