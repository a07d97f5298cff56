#pragma once

#include <cstddef>

namespace tabulon::service {

// What one client, or all of them together, may hold of the service's front end. Every open
// connection costs a file descriptor and at most memoryBytes, never a thread.
struct ConnectionLimits {
    unsigned connections = 10000;
    // From one address; 0 for no limit (behind a reverse proxy every client has its address).
    unsigned perAddress = 64;
    // Seconds a connection may stay silent, between requests or within one, before it is closed.
    unsigned idleSeconds = 10;
    // A connection's buffer: the request line and every header line must fit in it.
    std::size_t memoryBytes = 32 * 1024;
    // Requests one kept-alive connection may make before its answer closes it.
    unsigned requestsPerConnection = 100;
};

} // namespace tabulon::service
