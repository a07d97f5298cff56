// tabulon-service-admin: lists and exports the feedback, shows and sets the published release.
#include "service/admin.h"
#include "service/admin_command.h"
#include "service/command_options.h"
#include "service/config.h"
#include "service/requests.h"
#include "service/store.h"

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <iostream>
#include <string>
#include <vector>

namespace {

using namespace tabulon::service;

// Rows are fetched and written in pages of this size, so memory use follows the page and not the
// whole store.
constexpr std::size_t kPage = 1000;

std::string today() {
    // Keeps "YYYY-MM-DD" from the full time text. The day is the UTC day, which near midnight can
    // differ from the local one.
    return utcTimeText(std::time(nullptr)).substr(0, 10);
}

} // namespace

int main(int argc, char** argv) {
    constexpr const char* kProgram = "tabulon-service-admin";
    AdminCommand command;
    try {
        command = parseAdminCommand(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const UsageError& error) {
        return reportUsageError(kProgram, error);
    }
    using Action = AdminCommand::Action;
    // These two are answered before any store is opened, because parseAdminCommand lets them
    // through without a location.
    if (command.action == Action::Help || command.action == Action::Version) {
        std::cout << (command.action == Action::Help ? adminUsage() : versionLine(kProgram) + '\n');
        return std::cout.good() ? 0 : 1;
    }
    try {
        const std::string location =
            command.configFile ? readConfigFile(*command.configFile).store : *command.store;
        const auto store = openStore(location);

        if (command.action == Action::List) {
            // Paging goes by id: each page asks for what follows the last id written. This needs
            // rows in ascending id order, or some would be skipped or repeated.
            std::int64_t after = command.after;
            std::int64_t left = command.limit;
            while (left > 0) {
                // A limit of 2500 asks for 1000, 1000 and then 500 rows; a limit of 0 never enters
                // the loop.
                const auto rows = store->listFeedback(
                    after, static_cast<std::size_t>(std::min<std::int64_t>(left, kPage)));
                if (rows.empty()) {
                    break;
                }
                writeListing(std::cout, rows);
                after = rows.back().id;
                left -= static_cast<std::int64_t>(rows.size());
            }
        } else if (command.action == Action::Export) {
            const bool csv = command.csv;
            // Written before the first fetch, so an export without rows still has its header or
            // its opening bracket.
            csv ? writeCsvHeader(std::cout) : writeJsonOpening(std::cout);
            std::int64_t after = command.after;
            // `first` is true for the first page alone, which tells writeJsonRows where the array
            // starts. The loop ends on an empty page, so the last rows are followed by one more
            // query.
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
        } else if (command.action == Action::Count) {
            std::cout << "feedback " << store->feedbackCount() << "\nupdate checks "
                      << store->checkCount() << '\n';
        } else if (command.action == Action::ShowRelease) {
            const Release release = store->release();
            std::cout << "version: " << release.version << "\nurl: " << release.url
                      << "\nimportant: " << release.important << "\ndate: " << release.date << '\n';
        } else {
            // Starts from the stored release and replaces just the fields given, since setRelease
            // takes a whole Release.
            Release release = store->release();
            const std::string oldVersion = release.version;
            release.version = command.version.value_or(release.version);
            release.url = command.url.value_or(release.url);
            release.important = command.important.value_or(release.important);
            // The order matters: a changed version sets today's date, and a given --date then
            // overrides it. Setting the same version again keeps the stored date.
            if (release.version != oldVersion) {
                release.date = today();
            }
            release.date = command.date.value_or(release.date);
            // Checked before the write, so that a release refused by an exception leaves the
            // stored one as it was.
            checkPublishable(release);
            store->setRelease(release);
        }
    } catch (const std::exception& error) {
        // A list or export that fails midway may have written earlier pages already; the exit code
        // 1 tells the caller that the output is incomplete.
        std::cerr << kProgram << ": " << error.what() << '\n';
        return 1;
    }
    return std::cout.good() ? 0 : 1;
}
