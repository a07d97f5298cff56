#pragma once

#include <string>
#include <string_view>

namespace tabulon {

// The fields of the two forms, by the names the program posts and the service reads.
inline constexpr std::string_view kCommandField = "cmd";
inline constexpr std::string_view kAppNameField = "appname";
inline constexpr std::string_view kVersionField = "version";
inline constexpr std::string_view kOsField = "os";
inline constexpr std::string_view kLocaleField = "local";
inline constexpr std::string_view kMachineField = "guid";
inline constexpr std::string_view kRunsField = "howmany";
inline constexpr std::string_view kFeedbackField = "feedback";
inline constexpr std::string_view kEmailField = "email";

// The values of kCommandField.
inline constexpr std::string_view kCheckCommand = "check";
inline constexpr std::string_view kFeedbackCommand = "feedback";

// One line of a form as the poster takes it, name=value.
inline std::string formLine(std::string_view name, std::string_view value) {
    std::string line;
    line.reserve(name.size() + 1 + value.size());
    return line.append(name).append("=").append(value);
}

} // namespace tabulon
