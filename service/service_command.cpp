#include "service/service_command.h"

#include "service/command_options.h"

namespace tabulon::service {

ServiceCommand parseServiceCommand(std::span<const std::string> args) {
    static constexpr OptionSpec kOptions[] = {
        {"config", true}, {"port", true}, {"help", false}, {"version", false}};
    const GivenOptions given = readOptions(args, kOptions, WordsEnd::Mixed);
    ServiceCommand command;
    for (const auto& [option, value] : given.options) {
        if (option == "help" || option == "version") {
            command.action =
                option == "help" ? ServiceCommand::Action::Help : ServiceCommand::Action::Version;
            return command;
        }
        if (option == "config") {
            command.configFile = value;
        } else {
            command.port = static_cast<int>(wholeNumber("--port", value, 65535));
        }
    }
    if (!given.words.empty()) {
        throw UsageError("unexpected '" + given.words[0] + "'");
    }
    return command;
}

std::string serviceUsage() {
    return "usage: tabulon-service [--config FILE] [--port PORT]\n"
           "       tabulon-service --help | --version\n"
           "Serves the update check and the feedback form; prints the address it listens on\n"
           "(ADDRESS:PORT) on its first line, and runs until SIGINT or SIGTERM. PORT 0 takes any\n"
           "free port; --port overrides the configuration's.\n";
}

} // namespace tabulon::service
