// A PostgreSQL server that holds a lock or never answers costs a call a few seconds, not forever.
#ifdef TABULON_SERVICE_POSTGRES

#include "service/store.h"
#include "tests/service/store_backends.h"
#include "tests/support/temp_folder.h"

#include <algorithm>
#include <arpa/inet.h>
#include <future>
#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tabulon::service {
namespace {

using namespace std::chrono_literals;

// Far beyond the store's own time-outs: a call still running then waits without end.
constexpr auto kStuckBound = 30s;

std::vector<std::string> postgresBackend() {
    std::vector<std::string> backends = test::storeBackends();
    std::erase_if(backends, [](const std::string& backend) { return backend != "postgresql"; });
    return backends;
}

// Whether the call threw StoreError, or nothing when it is still running after kStuckBound.
template <typename Call> std::future<bool> failing(Call call) {
    return std::async(std::launch::async, [call] {
        try {
            call();
            return false;
        } catch (const StoreError&) {
            return true;
        }
    });
}

void exec(PGconn* connection, const char* sql) {
    PGresult* result = PQexec(connection, sql);
    EXPECT_EQ(PQresultStatus(result), PGRES_COMMAND_OK)
        << sql << ": " << PQerrorMessage(connection);
    PQclear(result);
}

class PostgresTimeouts : public ::testing::TestWithParam<std::string> {
protected:
    tabulon::test::TempFolder folder;
};

TEST_P(PostgresTimeouts, AWriteHeldByALockedTableFailsInsteadOfWaiting) {
    const std::string location = test::freshStoreLocation(GetParam(), folder.path());
    const auto store = openStore(location);
    PGconn* locker = PQconnectdb(location.c_str());
    exec(locker, "BEGIN");
    exec(locker, "LOCK TABLE feedback IN ACCESS EXCLUSIVE MODE");
    const std::vector<FeedbackPost> posts = {{1, "192.0.2.1", "app", "3.3", "Great", ""}};

    std::future<bool> writing = failing([&] { store->addFeedback(posts); });
    const bool ended = writing.wait_for(kStuckBound) == std::future_status::ready;
    exec(locker, "ROLLBACK");
    PQfinish(locker);
    ASSERT_TRUE(ended);
    EXPECT_TRUE(writing.get());

    store->addFeedback(posts);
    EXPECT_EQ(store->feedbackCount(), 1);
}

TEST_P(PostgresTimeouts, AServerThatNeverAnswersIsGivenUpOn) {
    // It takes connections into its backlog and never says a word.
    const int silent = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    ASSERT_EQ(::bind(silent, reinterpret_cast<sockaddr*>(&address), size), 0);
    ASSERT_EQ(::listen(silent, 16), 0);
    ASSERT_EQ(::getsockname(silent, reinterpret_cast<sockaddr*>(&address), &size), 0);
    const std::string location =
        "host=127.0.0.1 port=" + std::to_string(ntohs(address.sin_port)) + " dbname=tabulon";

    std::future<bool> opening = failing([&] { openStore(location); });
    const bool ended = opening.wait_for(kStuckBound) == std::future_status::ready;
    // Closing the socket resets what waits in its backlog, so the call ends either way.
    ::close(silent);
    ASSERT_TRUE(ended);
    EXPECT_TRUE(opening.get());
}

GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(PostgresTimeouts);
INSTANTIATE_TEST_SUITE_P(Backends, PostgresTimeouts, ::testing::ValuesIn(postgresBackend()),
                         [](const ::testing::TestParamInfo<std::string>& backend) {
                             return backend.param;
                         });

} // namespace
} // namespace tabulon::service

#endif
