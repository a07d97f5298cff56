#include "service/admin_command.h"
#include "service/command_options.h"
#include "service/service_command.h"

#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace tabulon::service {
namespace {

using Words = std::vector<std::string>;

struct BadLine {
    const char* what;
    Words args;
    const char* message;
};

std::string usageErrorOf(const std::function<void()>& parse) {
    try {
        parse();
    } catch (const UsageError& error) {
        return error.what();
    }
    return "(accepted)";
}

TEST(AdminCommandLine, RefusesBadLinesNamingOptionAndValue) {
    const BadLine cases[] = {
        {"a limit in letters",
         {"--store", "s", "list", "--limit", "abc"},
         "--limit: 'abc' is not a whole number"},
        {"a limit with a tail",
         {"--store", "s", "list", "--limit", "5abc"},
         "--limit: '5abc' is not a whole number"},
        {"a negative limit",
         {"--store", "s", "list", "--limit", "-1"},
         "--limit: '-1' is not a whole number"},
        {"an empty after",
         {"--store", "s", "list", "--after="},
         "--after: '' is not a whole number"},
        {"an after past 64 bits",
         {"--store", "s", "export", "csv", "--after", "9223372036854775808"},
         "--after: '9223372036854775808' is more than 9223372036854775807"},
        {"February 30",
         {"--store", "s", "set-release", "--date", "2027-02-30"},
         "--date: '2027-02-30' is no day of the calendar"},
        {"February 29 of a common year",
         {"--store", "s", "set-release", "--date", "2027-02-29"},
         "--date: '2027-02-29' is no day of the calendar"},
        {"February 29 of a century",
         {"--store", "s", "set-release", "--date", "1900-02-29"},
         "--date: '1900-02-29' is no day of the calendar"},
        {"April 31",
         {"--store", "s", "set-release", "--date", "2026-04-31"},
         "--date: '2026-04-31' is no day of the calendar"},
        {"month 13",
         {"--store", "s", "set-release", "--date", "2026-13-01"},
         "--date: '2026-13-01' is no day of the calendar"},
        {"day 0",
         {"--store", "s", "set-release", "--date", "2026-01-00"},
         "--date: '2026-01-00' is no day of the calendar"},
        {"year 0",
         {"--store", "s", "set-release", "--date", "0000-01-01"},
         "--date: '0000-01-01' is no day of the calendar"},
        {"a day without its leading zero",
         {"--store", "s", "set-release", "--date", "2026-1-05"},
         "--date: '2026-1-05' is not a date (YYYY-MM-DD)"},
        {"a five-digit year",
         {"--store", "s", "set-release", "--date", "10000-01-01"},
         "--date: '10000-01-01' is not a date (YYYY-MM-DD)"},
        {"a date and time",
         {"--store", "s", "set-release", "--date", "2026-01-05T00:00"},
         "--date: '2026-01-05T00:00' is not a date (YYYY-MM-DD)"},
        {"an empty date",
         {"--store", "s", "set-release", "--date", ""},
         "--date: '' is not a date (YYYY-MM-DD)"},
        {"an option of another command",
         {"--store", "s", "count", "--limit", "5"},
         "unknown option '--limit'"},
        {"an unknown short option", {"--store", "s", "list", "-x"}, "unknown option '-x'"},
        {"the store after the command", {"list", "--store", "s"}, "unknown option '--store'"},
        {"a missing value", {"--store", "s", "list", "--limit"}, "--limit needs a value"},
        {"a missing store", {"--store"}, "--store needs a value"},
        {"a value given to a flag", {"--help=yes"}, "--help takes no value"},
        {"neither store nor configuration", {"count"}, "give --config FILE or --store LOCATION"},
        {"both store and configuration",
         {"--store", "s", "--config", "c", "count"},
         "--config and --store: give one of them"},
        {"no command", {"--store", "s"}, "no command given"},
        {"an unknown command", {"--store", "s", "purge"}, "'purge' is no command"},
        {"a word after count", {"--store", "s", "count", "all"}, "count: unexpected 'all'"},
        {"export without a format", {"--store", "s", "export"}, "export: csv or json?"},
        {"export as XML",
         {"--store", "s", "export", "xml"},
         "export: 'xml' is neither csv nor json"},
        {"export in two formats",
         {"--store", "s", "export", "csv", "json"},
         "export: unexpected 'json'"},
        {"set-release with nothing to set",
         {"--store", "s", "set-release"},
         "set-release: give --version, --url, --important or --date"},
    };
    for (const BadLine& line : cases) {
        EXPECT_EQ(usageErrorOf([&line] { parseAdminCommand(line.args); }), line.message)
            << line.what;
    }
}

TEST(AdminCommandLine, ReadsTheLinesTheReadmeAndScriptsUse) {
    using Action = AdminCommand::Action;
    const AdminCommand list = parseAdminCommand(
        Words{"--config", "service.conf", "list", "--after", "7", "--limit", "20"});
    EXPECT_EQ(list.action, Action::List);
    EXPECT_EQ(list.configFile, "service.conf");
    EXPECT_FALSE(list.store);
    EXPECT_EQ(list.after, 7);
    EXPECT_EQ(list.limit, 20);

    const AdminCommand all = parseAdminCommand(Words{"--store", "sqlite:/d/s.db", "list"});
    EXPECT_EQ(all.store, "sqlite:/d/s.db");
    EXPECT_EQ(all.after, 0);
    EXPECT_EQ(all.limit, std::numeric_limits<std::int64_t>::max());

    const AdminCommand csv =
        parseAdminCommand(Words{"--store", "s", "export", "csv", "--after", "3"});
    EXPECT_EQ(csv.action, Action::Export);
    EXPECT_TRUE(csv.csv);
    EXPECT_EQ(csv.after, 3);
    EXPECT_FALSE(parseAdminCommand(Words{"--store", "s", "export", "json"}).csv);
    EXPECT_EQ(parseAdminCommand(Words{"--store", "s", "count"}).action, Action::Count);
    EXPECT_EQ(parseAdminCommand(Words{"--store", "s", "show-release"}).action, Action::ShowRelease);

    // A value that begins with a dash is still the option's value; "" clears a field.
    const AdminCommand release = parseAdminCommand(
        Words{"--store", "s", "set-release", "--version", "3.4", "--url", "https://d.example/",
              "--important", "-- read this --", "--date", "2028-02-29"});
    EXPECT_EQ(release.action, Action::SetRelease);
    EXPECT_EQ(release.version, "3.4");
    EXPECT_EQ(release.url, "https://d.example/");
    EXPECT_EQ(release.important, "-- read this --");
    EXPECT_EQ(release.date, "2028-02-29");
    const AdminCommand cleared =
        parseAdminCommand(Words{"--store", "s", "set-release", "--important", ""});
    EXPECT_EQ(cleared.important, "");
    EXPECT_FALSE(cleared.version);
    EXPECT_FALSE(cleared.date);
}

TEST(AdminCommandLine, HelpAndVersionNeedNoStore) {
    using Action = AdminCommand::Action;
    EXPECT_EQ(parseAdminCommand(Words{"--help"}).action, Action::Help);
    EXPECT_EQ(parseAdminCommand(Words{"--version"}).action, Action::Version);
    EXPECT_EQ(parseAdminCommand(Words{"set-release", "--help"}).action, Action::Help);
    // set-release's own --version is the release's, not the program's.
    EXPECT_EQ(parseAdminCommand(Words{"--store", "s", "set-release", "--version", "3.5"}).action,
              Action::SetRelease);
}

TEST(CalendarDate, TakesEveryRealDayInTheFormatsRange) {
    for (const char* day :
         {"0001-01-01", "2024-02-29", "2000-02-29", "2026-12-31", "2026-04-30", "9999-12-31"}) {
        EXPECT_NO_THROW(checkDate("--date", day)) << day;
    }
}

TEST(ServiceCommandLine, RefusesBadLinesNamingOptionAndValue) {
    const BadLine cases[] = {
        {"a port in letters", {"--port", "http"}, "--port: 'http' is not a whole number"},
        {"a port past 65535", {"--port", "65536"}, "--port: '65536' is more than 65535"},
        {"a port with a line of configuration",
         {"--port", "8080\nstore = sqlite:/tmp/other.db"},
         "--port: '8080\nstore = sqlite:/tmp/other.db' is not a whole number"},
        {"a missing configuration file", {"--config"}, "--config needs a value"},
        {"an unknown option", {"--listen", "0.0.0.0"}, "unknown option '--listen'"},
        {"a word", {"serve"}, "unexpected 'serve'"},
    };
    for (const BadLine& line : cases) {
        EXPECT_EQ(usageErrorOf([&line] { parseServiceCommand(line.args); }), line.message)
            << line.what;
    }
}

TEST(ServiceCommandLine, ReadsConfigurationAndPort) {
    const ServiceCommand both = parseServiceCommand(Words{"--config", "s.conf", "--port", "8080"});
    EXPECT_EQ(both.action, ServiceCommand::Action::Serve);
    EXPECT_EQ(both.configFile, "s.conf");
    EXPECT_EQ(both.port, 8080);
    EXPECT_EQ(parseServiceCommand(Words{"--port=0"}).port, 0);
    const ServiceCommand none = parseServiceCommand(Words{});
    EXPECT_FALSE(none.configFile);
    EXPECT_FALSE(none.port);
    EXPECT_EQ(parseServiceCommand(Words{"--help"}).action, ServiceCommand::Action::Help);
    EXPECT_EQ(parseServiceCommand(Words{"--version"}).action, ServiceCommand::Action::Version);
}

} // namespace
} // namespace tabulon::service
