#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <ostream>
#include <string>
#include <string_view>

namespace tabulon::service {

// The service's error lines, each message written the first time it comes and its repeats then
// told as a count once every `interval`, so that an outage of the store writes a few lines, not
// one per request. Callable from any thread.
class ErrorLog {
public:
    struct Options {
        std::int64_t intervalSeconds = 10;
        // Seconds since 1970; tests set the clock.
        std::function<std::int64_t()> now;
        // Messages followed at a time; past it, the one quiet longest is forgotten.
        std::size_t maxMessages = 256;
    };

    // Each line goes to `out` with the program's name in front.
    ErrorLog(std::ostream& out, Options options);
    // Tells the counts still untold.
    ~ErrorLog();
    ErrorLog(const ErrorLog&) = delete;
    ErrorLog& operator=(const ErrorLog&) = delete;

    void error(std::string_view message);
    // `times` more of `what` ("update checks dropped"), told as "<times> <what>" and then as
    // counts like a repeated error's.
    void count(std::string_view what, std::uint64_t times);
    // Tells each count whose interval has passed; error() does it too, and a writer's thread
    // calls it as it wakes, so that the count of an outage that ended is told.
    void flush();

private:
    struct Repeats {
        std::int64_t since = 0; // the message or its last count was written then
        std::uint64_t untold = 0;
        bool counted = false; // by count(), not by error()
    };

    void add(std::string_view message, std::uint64_t times, bool counted);

    void tellDue(std::int64_t now);
    void tell(std::string_view message, const Repeats& repeats, std::int64_t now);
    void write(std::string_view line);

    std::ostream& m_out;
    Options m_options;
    std::mutex m_mutex;
    std::map<std::string, Repeats, std::less<>> m_messages;
};

} // namespace tabulon::service
