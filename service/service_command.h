#pragma once

#include <optional>
#include <span>
#include <string>

namespace tabulon::service {

// What a command line of tabulon-service asks for, every value checked.
struct ServiceCommand {
    enum class Action { Help, Version, Serve };
    Action action = Action::Serve;
    std::optional<std::string> configFile;
    std::optional<int> port; // over the configuration's
};

// `args` without the program's name. Throws UsageError.
ServiceCommand parseServiceCommand(std::span<const std::string> args);

std::string serviceUsage();

} // namespace tabulon::service
