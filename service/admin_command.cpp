/*
 * Turns the admin program's arguments into a checked AdminCommand or throws UsageError. Parsing
 * runs in two passes: the program's own options up to the first word, which names the command,
 * then that command's options and words. The command table and the option list of its action
 * decide what the second pass accepts. A help option ends either pass early, ahead of the checks
 * for missing words and for the store's location.
 */
#include "service/admin_command.h"

#include "service/command_options.h"

#include <algorithm>
#include <array>

namespace tabulon::service {

namespace {

using Action = AdminCommand::Action;

struct CommandShape {
    const char* name;
    Action action;
    // This is the most words allowed. Too few is a separate check in readCommandOptions, made for
    // export.
    std::size_t words; // after the command's name
};

constexpr std::array kCommands{
    CommandShape{"list", Action::List, 0},
    CommandShape{"export", Action::Export, 1},
    CommandShape{"count", Action::Count, 0},
    CommandShape{"show-release", Action::ShowRelease, 0},
    CommandShape{"set-release", Action::SetRelease, 0},
};

// The arrays are static because the returned span still points into them after the call.
std::span<const OptionSpec> optionsOf(Action action) {
    static constexpr OptionSpec kList[] = {{"after", true}, {"limit", true}, {"help", false}};
    static constexpr OptionSpec kExport[] = {{"after", true}, {"help", false}};
    static constexpr OptionSpec kSetRelease[] = {
        {"version", true}, {"url", true}, {"important", true}, {"date", true}, {"help", false}};
    static constexpr OptionSpec kHelpOnly[] = {{"help", false}};
    switch (action) {
    case Action::List:
        return kList;
    case Action::Export:
        return kExport;
    case Action::SetRelease:
        return kSetRelease;
    // Count and ShowRelease come here: they take no option but --help.
    default:
        return kHelpOnly;
    }
}

// The caller must have set command.action already, since it selects the option list.
void readCommandOptions(AdminCommand& command, const std::string& name,
                        std::span<const std::string> args, std::size_t wordsWanted) {
    const GivenOptions given = readOptions(args, optionsOf(command.action), WordsEnd::Mixed);
    for (const auto& [option, value] : given.options) {
        if (option == "help") {
            command.action = Action::Help;
            // Returning here skips the word checks, so `export --help` isn't refused for lacking
            // csv or json.
            return;
        }
        if (option == "after") {
            command.after = wholeNumber("--after", value, std::numeric_limits<std::int64_t>::max());
        } else if (option == "limit") {
            command.limit = wholeNumber("--limit", value, std::numeric_limits<std::int64_t>::max());
        } else if (option == "version") {
            command.version = value;
        } else if (option == "url") {
            command.url = value;
        } else if (option == "important") {
            command.important = value;
        } else if (option == "date") {
            checkDate("--date", value);
            command.date = value;
        }
    }
    // For `export csv json` one word is wanted and two are given, so the message names words[1],
    // 'json'. The size test also keeps that index in range.
    if (given.words.size() > wordsWanted) {
        throw UsageError(name + ": unexpected '" + given.words[wordsWanted] + "'");
    }
    if (command.action == Action::Export) {
        if (given.words.empty()) {
            throw UsageError("export: csv or json?");
        }
        if (given.words[0] != "csv" && given.words[0] != "json") {
            throw UsageError("export: '" + given.words[0] + "' is neither csv nor json");
        }
        // The word is known to be one of the two by now, so anything but csv means json.
        command.csv = given.words[0] == "csv";
    }
    // This asks whether a field was given, not what it holds: an optional with an empty string
    // counts as given.
    if (command.action == Action::SetRelease && !command.version && !command.url &&
        !command.important && !command.date) {
        throw UsageError("set-release: give --version, --url, --important or --date");
    }
}

} // namespace

AdminCommand parseAdminCommand(std::span<const std::string> args) {
    static constexpr OptionSpec kProgramOptions[] = {
        {"config", true}, {"store", true}, {"help", false}, {"version", false}};
    const GivenOptions given = readOptions(args, kProgramOptions, WordsEnd::FirstWord);
    AdminCommand command;
    for (const auto& [option, value] : given.options) {
        if (option == "help" || option == "version") {
            // Returning at once means that neither option needs a command or a store.
            command.action = option == "help" ? Action::Help : Action::Version;
            return command;
        }
        (option == "config" ? command.configFile : command.store) = value;
    }
    if (given.words.empty()) {
        throw UsageError("no command given");
    }
    const std::string& name = given.words[0];
    const auto* chosen =
        std::find_if(kCommands.begin(), kCommands.end(),
                     [&name](const CommandShape& known) { return name == known.name; });
    if (chosen == kCommands.end()) {
        throw UsageError("'" + name + "' is no command");
    }
    // This must come before readCommandOptions, which reads the action and may change it to Help.
    command.action = chosen->action;
    // The command's name is dropped here, so that words[0] in readCommandOptions is the first word
    // after it.
    readCommandOptions(command, name, std::span(given.words).subspan(1), chosen->words);
    // Help found in the second pass needs no store either, so it leaves before the location
    // checks.
    if (command.action == Action::Help) {
        return command;
    }
    if (command.configFile && command.store) {
        throw UsageError("--config and --store: give one of them");
    }
    // Together with the check above this leaves exactly one location set. main relies on it:
    // without a config file it dereferences `store` unchecked.
    if (!command.configFile && !command.store) {
        throw UsageError("give --config FILE or --store LOCATION");
    }
    return command;
}

// This text is kept by hand: a new entry in kCommands or optionsOf has to be added here too.
std::string adminUsage() {
    return "usage: tabulon-service-admin (--config FILE | --store LOCATION) COMMAND\n"
           "       tabulon-service-admin --help | --version\n"
           "  list [--after ID] [--limit N]   the feedback, oldest first\n"
           "  export csv|json [--after ID]    every message, for other tools\n"
           "  count                           feedback messages and update checks stored\n"
           "  show-release                    what the update check announces\n"
           "  set-release [--version V] [--url URL] [--important TEXT] [--date YYYY-MM-DD]\n"
           "                                  fields left out keep their value; a new\n"
           "                                  version is dated today unless --date is given\n";
}

} // namespace tabulon::service
