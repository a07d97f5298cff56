// tabulon-service-admin: lists and exports the feedback, shows and sets the published release.
#include "service/admin.h"
#include "service/config.h"
#include "service/requests.h"
#include "service/store.h"

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace tabulon::service;

constexpr std::size_t kPage = 1000;

int usage() {
    std::cerr
        << "usage: tabulon-service-admin (--config FILE | --store LOCATION) COMMAND\n"
           "  list [--after ID] [--limit N]   the feedback, oldest first\n"
           "  export csv|json [--after ID]    every message, for other tools\n"
           "  count                           feedback messages and update checks stored\n"
           "  show-release                    what the update check announces\n"
           "  set-release [--version V] [--url URL] [--important TEXT] [--date YYYY-MM-DD]\n"
           "                                  fields left out keep their value; a new\n"
           "                                  version is dated today unless --date is given\n";
    return 2;
}

// "--name value" pairs after the command; an unknown name or a missing value is an error.
std::optional<std::map<std::string, std::string>>
options(const std::vector<std::string>& args, std::size_t from,
        std::initializer_list<const char*> known) {
    std::map<std::string, std::string> values;
    for (std::size_t i = from; i < args.size(); i += 2) {
        bool isKnown = false;
        for (const char* name : known) {
            isKnown = isKnown || args[i] == name;
        }
        if (!isKnown || i + 1 >= args.size()) {
            return std::nullopt;
        }
        values[args[i]] = args[i + 1];
    }
    return values;
}

std::int64_t numberOption(const std::map<std::string, std::string>& values, const char* name,
                          std::int64_t fallback) {
    const auto found = values.find(name);
    return found == values.end() ? fallback : std::stoll(found->second);
}

std::string today() {
    return utcTimeText(std::time(nullptr)).substr(0, 10);
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() < 3) {
        return usage();
    }
    try {
        std::string location;
        if (args[0] == "--config") {
            location = readConfigFile(args[1]).store;
        } else if (args[0] == "--store") {
            location = args[1];
        } else {
            return usage();
        }
        const std::string& command = args[2];
        const auto store = openStore(location);

        if (command == "list") {
            const auto values = options(args, 3, {"--after", "--limit"});
            if (!values) {
                return usage();
            }
            std::int64_t after = numberOption(*values, "--after", 0);
            std::int64_t left = numberOption(*values, "--limit", INT64_MAX);
            while (left > 0) {
                const auto rows = store->listFeedback(
                    after, static_cast<std::size_t>(std::min<std::int64_t>(left, kPage)));
                if (rows.empty()) {
                    break;
                }
                writeListing(std::cout, rows);
                after = rows.back().id;
                left -= static_cast<std::int64_t>(rows.size());
            }
        } else if (command == "export" && args.size() >= 4 &&
                   (args[3] == "csv" || args[3] == "json")) {
            const auto values = options(args, 4, {"--after"});
            if (!values) {
                return usage();
            }
            const bool csv = args[3] == "csv";
            csv ? writeCsvHeader(std::cout) : writeJsonOpening(std::cout);
            std::int64_t after = numberOption(*values, "--after", 0);
            for (bool first = true;; first = false) {
                const auto rows = store->listFeedback(after, kPage);
                if (rows.empty()) {
                    break;
                }
                csv ? writeCsvRows(std::cout, rows) : writeJsonRows(std::cout, rows, first);
                after = rows.back().id;
            }
            if (!csv) {
                writeJsonClosing(std::cout);
            }
        } else if (command == "count" && args.size() == 3) {
            std::cout << "feedback " << store->feedbackCount() << "\nupdate checks "
                      << store->checkCount() << '\n';
        } else if (command == "show-release" && args.size() == 3) {
            const Release release = store->release();
            std::cout << "version: " << release.version << "\nurl: " << release.url
                      << "\nimportant: " << release.important << "\ndate: " << release.date << '\n';
        } else if (command == "set-release") {
            const auto values = options(args, 3, {"--version", "--url", "--important", "--date"});
            if (!values || values->empty()) {
                return usage();
            }
            Release release = store->release();
            const std::string oldVersion = release.version;
            const auto take = [&values](const char* name, std::string& field) {
                if (const auto found = values->find(name); found != values->end()) {
                    field = found->second;
                }
            };
            take("--version", release.version);
            take("--url", release.url);
            take("--important", release.important);
            if (release.version != oldVersion) {
                release.date = today();
            }
            take("--date", release.date);
            checkPublishable(release);
            store->setRelease(release);
        } else {
            return usage();
        }
    } catch (const std::exception& error) {
        std::cerr << "tabulon-service-admin: " << error.what() << '\n';
        return 1;
    }
    return std::cout.good() ? 0 : 1;
}
