#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tabulon::service {

// A failure of the database: the caller answers with an error and never with "OK".
class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One feedback message as the program posts it. Every text is valid UTF-8 and within the
// server's bounds before it reaches a store; stores keep it as plain text, bound as a parameter.
struct FeedbackPost {
    std::int64_t receivedAt = 0; // seconds since 1970, UTC
    std::string machine;         // who posted it, for the rate limit: the client's address
    std::string appName;
    std::string version;
    std::string feedback;
    std::string email; // empty when the program sent no address
};

struct FeedbackRow {
    std::int64_t id = 0; // rises with every row stored; a listing is ordered by it
    FeedbackPost post;
};

// What one update check leaves behind.
struct CheckRecord {
    std::int64_t at = 0; // seconds since 1970, UTC
    std::string version;
    std::string machine; // the identifier the program sent, possibly empty
};

// What the update check answers: the version called current, where to download it, and a
// message for every user (one line, empty for none).
struct Release {
    std::string version;
    std::string url;
    std::string important;
    std::string date; // the day it was published, YYYY-MM-DD
};

// The service's whole state. The server keeps none of its own, so several copies may share one
// store. Every call may be made from any thread; a call that fails throws StoreError and leaves
// nothing half written.
class Store {
public:
    virtual ~Store() = default;

    // Stores the posts in one transaction: when the call returns, every row is on disk (or
    // committed by the database server) and survives a crash; when it throws, none is stored.
    virtual void addFeedback(std::span<const FeedbackPost> posts) = 0;

    // Up to `limit` rows with an id above `afterId`, in id order. A row is listed only when no
    // row of a lower id can still be committed after it, so that a caller going on from the
    // last id it was given misses none.
    virtual std::vector<FeedbackRow> listFeedback(std::int64_t afterId, std::size_t limit) = 0;
    virtual std::int64_t feedbackCount() = 0;

    // How many posts of each of `machines` were stored at or after `since` (seconds since 1970),
    // asked in one go; a machine without any is left out.
    virtual std::map<std::string, std::int64_t>
    feedbackCountsSince(std::span<const std::string> machines, std::int64_t since) = 0;

    // The release the update check announces; all fields empty until one is set.
    virtual Release release() = 0;
    virtual void setRelease(const Release& release) = 0;

    // Reaches the database as a request would, without writing; throws StoreError when it can't.
    virtual void ping() = 0;

    // Stores the records in one transaction.
    virtual void recordChecks(std::span<const CheckRecord> checks) = 0;
    // The checks ever recorded, those folded into daily counts included.
    virtual std::int64_t checkCount() = 0;
    // Replaces the records of the days before `before`'s day (seconds since 1970, UTC) by a
    // count per day and version, in one transaction; the machines they named are forgotten.
    virtual void foldChecksBefore(std::int64_t before) = 0;
};

// Opens the store named by `location`: "sqlite:PATH" (the file is made with the schema when it
// is missing), or a PostgreSQL connection string ("postgresql://..." or "host=... dbname=...")
// where the build includes PostgreSQL. Throws StoreError.
std::unique_ptr<Store> openStore(std::string_view location);

} // namespace tabulon::service
