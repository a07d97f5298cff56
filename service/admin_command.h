#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>

namespace tabulon::service {

// What a command line of tabulon-service-admin asks for, every value checked.
struct AdminCommand {
    enum class Action { Help, Version, List, Export, Count, ShowRelease, SetRelease };
    Action action = Action::Help;
    // Exactly one of the two for every action but Help and Version.
    std::optional<std::string> configFile;
    std::optional<std::string> store;
    // list and export: the feedback after this id; list: at most `limit` messages.
    std::int64_t after = 0;
    std::int64_t limit = std::numeric_limits<std::int64_t>::max();
    bool csv = false; // export: CSV, or else JSON
    // set-release: the fields given; at least one is.
    std::optional<std::string> version;
    std::optional<std::string> url;
    std::optional<std::string> important;
    std::optional<std::string> date;
};

// `args` without the program's name. Throws UsageError.
AdminCommand parseAdminCommand(std::span<const std::string> args);

std::string adminUsage();

} // namespace tabulon::service
