#pragma once

#include "options/options_model.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tabulon::test {

// Answers the Options dialog's pickers from a script and records what they were opened with.
class ScriptedPickers final : public OptionsPickers {
public:
    std::optional<std::string> pickFile(const std::string& fileName,
                                        const std::string& initialFolder) override {
        fileRequests.emplace_back(fileName, initialFolder);
        return nextFile;
    }
    std::optional<ColourValue> pickColour(ColourValue current) override {
        colourRequests.push_back(current);
        return nextColour;
    }
    std::optional<std::string> nextFile;
    std::optional<ColourValue> nextColour;
    std::vector<std::pair<std::string, std::string>> fileRequests;
    std::vector<ColourValue> colourRequests;
};

} // namespace tabulon::test
