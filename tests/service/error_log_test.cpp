#include "service/error_log.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace tabulon::service {
namespace {

struct Logged {
    std::ostringstream out;
    std::int64_t now = 1'800'000'000;

    std::vector<std::string> lines() const {
        std::vector<std::string> result;
        std::istringstream in(out.str());
        for (std::string line; std::getline(in, line);) {
            result.push_back(line);
        }
        return result;
    }
};

ErrorLog::Options every10s(Logged& logged, std::size_t maxMessages = 256) {
    return ErrorLog::Options{10, [&logged] { return logged.now; }, maxMessages};
}

TEST(ErrorLog, AnOutageWritesItsFirstErrorThenACountEveryInterval) {
    Logged logged;
    {
        ErrorLog log(logged.out, every10s(logged));
        // A minute of a refused connection, a thousand errors a second.
        for (int ms = 0; ms < 60'000; ++ms) {
            logged.now = 1'800'000'000 + ms / 1000;
            log.error("PostgreSQL: no connection: refused");
        }
        // The outage is over: the next flush tells its tail, and after a quiet interval the
        // error is written in full again.
        logged.now += 30;
        log.flush();
        logged.now += 10;
        log.error("PostgreSQL: no connection: refused");
    }
    const std::vector<std::string> lines = logged.lines();
    ASSERT_EQ(lines.size(), 8u) << logged.out.str();
    EXPECT_EQ(lines[0], "tabulon-service: PostgreSQL: no connection: refused");
    EXPECT_EQ(lines[1], "tabulon-service: the same error 9999 more times in 10 s: PostgreSQL: "
                        "no connection: refused");
    EXPECT_EQ(lines[5], "tabulon-service: the same error 10000 more times in 10 s: PostgreSQL: "
                        "no connection: refused");
    EXPECT_EQ(lines[6], "tabulon-service: the same error 10000 more times in 39 s: PostgreSQL: "
                        "no connection: refused");
    EXPECT_EQ(lines[7], "tabulon-service: PostgreSQL: no connection: refused");
}

TEST(ErrorLog, CountsEachMessageApartAndTellsWhatIsLeftAtTheEnd) {
    Logged logged;
    {
        ErrorLog log(logged.out, every10s(logged));
        log.count("update checks dropped", 3);
        log.error("feedback not stored: disk full");
        log.count("update checks dropped", 0);
        log.count("update checks dropped", 5);
        log.error("feedback not stored: disk full");
        logged.now += 4;
    }
    EXPECT_EQ(logged.out.str(), "tabulon-service: 3 update checks dropped\n"
                                "tabulon-service: feedback not stored: disk full\n"
                                "tabulon-service: the same error 1 more times in 4 s: feedback "
                                "not stored: disk full\n"
                                "tabulon-service: 5 more update checks dropped in 4 s\n");
}

TEST(ErrorLog, FollowsABoundedNumberOfMessages) {
    Logged logged;
    ErrorLog log(logged.out, every10s(logged, 2));
    log.error("a");
    log.error("a");
    ++logged.now;
    log.error("b");
    log.error("c");
    log.error("a");
    EXPECT_EQ(logged.out.str(), "tabulon-service: a\n"
                                "tabulon-service: b\n"
                                "tabulon-service: the same error 1 more times in 1 s: a\n"
                                "tabulon-service: c\n"
                                "tabulon-service: a\n");
}

} // namespace
} // namespace tabulon::service
