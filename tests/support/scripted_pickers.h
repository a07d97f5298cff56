/*
 * Stands in for the picker dialogs, so code that opens them can be tested without a user. A test
 * sets the next answers, runs the code, then compares the recorded requests.
 */
#pragma once

#include "options/pickers.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tabulon::test {

// Answers the file and colour pickers from a script and records what they were opened with.
class ScriptedPickers final : public Pickers {
public:
    // The request is recorded whatever the answer is. The answer is not used up: later calls
    // return the same value until the test changes it.
    std::optional<std::string> pickFile(const std::string& fileName,
                                        const std::string& initialFolder) override {
        fileRequests.emplace_back(fileName, initialFolder);
        return nextFile;
    }
    std::optional<std::string> pickSaveFile(const std::string& caption,
                                            const std::string& suggestedName,
                                            const std::string& filter) override {
        saveRequests.push_back({caption, suggestedName, filter});
        return nextSaveFile;
    }
    std::optional<std::uint32_t> pickColour(std::uint32_t current) override {
        colourRequests.push_back(current);
        return nextColour;
    }
    // Left empty, an answer means that nothing was picked; each kind of picker has its own.
    std::optional<std::string> nextFile;
    std::optional<std::uint32_t> nextColour;
    std::optional<std::string> nextSaveFile;
    struct SaveRequest {
        std::string caption, suggestedName, filter;
    };
    std::vector<SaveRequest> saveRequests;
    std::vector<std::pair<std::string, std::string>> fileRequests;
    std::vector<std::uint32_t> colourRequests;
};

} // namespace tabulon::test
