// tabulon-service: the maker's web service. Prints the address it listens on ("127.0.0.1:PORT")
// on one line of its standard output, then serves until SIGINT or SIGTERM.
#include "service/config.h"
#include "service/http_service.h"
#include "service/store.h"

#include <csignal>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>

namespace {

void usage() {
    std::cerr << "usage: tabulon-service [--config FILE] [--port PORT]\n";
}

} // namespace

int main(int argc, char** argv) {
    using namespace tabulon::service;
    std::optional<std::string> configFile;
    std::optional<std::string> port;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--config") == 0 && i + 1 < argc) {
            configFile = argv[++i];
        } else if (std::strcmp(argv[i], "--port") == 0 && i + 1 < argc) {
            port = argv[++i];
        } else {
            usage();
            return 2;
        }
    }
    // Every thread started from here on leaves the two signals to sigwait below.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    std::signal(SIGPIPE, SIG_IGN);

    try {
        ServiceConfig config = configFile ? readConfigFile(*configFile) : ServiceConfig{};
        if (port) {
            config.port = parseConfig("port = " + *port).port;
        }
        std::cerr << "tabulon-service: store " << redactedLocation(config.store) << '\n';
        const auto store = openStore(config.store);
        HttpService service(*store, config);
        std::cout << config.listen << ':' << service.port() << std::endl;
        int signal = 0;
        sigwait(&signals, &signal);
        service.stop();
    } catch (const std::exception& error) {
        std::cerr << "tabulon-service: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
