// tabulon-service: the maker's web service. Prints the address it listens on ("127.0.0.1:PORT")
// on one line of its standard output, then serves until SIGINT or SIGTERM.
#include "service/command_options.h"
#include "service/config.h"
#include "service/http_service.h"
#include "service/service_command.h"
#include "service/store.h"

#include <csignal>
#include <iostream>
#include <string>
#include <vector>

// Exit status 0 stands for a served run or for printed help or version text, 1 for an exception
// during startup or serving.
int main(int argc, char** argv) {
    using namespace tabulon::service;
    constexpr const char* kProgram = "tabulon-service";
    ServiceCommand command;
    try {
        command = parseServiceCommand(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const UsageError& error) {
        return reportUsageError(kProgram, error);
    }
    if (command.action != ServiceCommand::Action::Serve) {
        std::cout << (command.action == ServiceCommand::Action::Help
                          ? serviceUsage()
                          : versionLine(kProgram) + '\n');
        return std::cout.good() ? 0 : 1;
    }
    // Every thread started from here on leaves the two signals to sigwait below.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    // A new thread inherits this mask, so it must be set before the store and the service are
    // made. A thread with SIGTERM unblocked could take it with the default action, ending the
    // process before stop() runs.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    // Writing to a connection the peer has closed would otherwise end the process; ignored, the
    // write fails with EPIPE.
    std::signal(SIGPIPE, SIG_IGN);

    try {
        ServiceConfig config =
            command.configFile ? readConfigFile(*command.configFile) : ServiceConfig{};
        config.port = command.port.value_or(config.port);
        std::cerr << kProgram << ": store " << redactedLocation(config.store) << '\n';
        if (!config.signingKey.empty()) {
            std::cerr << kProgram << ": update-check answers signed with the key in "
                      << config.signingKey.string() << '\n';
        }
        // Declared before the service, which keeps a reference to it, so the store is destroyed
        // last.
        const auto store = openStore(config.store);
        HttpService service(*store, config);
        // The flush lets a parent reading through a pipe see the address at once.
        std::cout << config.listen << ':' << service.port() << std::endl;
        int signal = 0;
        // A signal that came during startup is still pending and ends this wait immediately.
        sigwait(&signals, &signal);
        service.stop();
    } catch (const std::exception& error) {
        std::cerr << kProgram << ": " << error.what() << '\n';
        return 1;
    }
    return 0;
}
