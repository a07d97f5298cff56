#pragma once

#include <cstddef>

namespace tabulon::service {

// What one client, or all of them together, may hold of the service's front end. Every open
// connection costs a file descriptor and at most memoryBytes, never a thread.
struct ConnectionLimits {
    unsigned connections = 10000;
    // From one address; 0 for no limit (behind a reverse proxy every client has its address).
    unsigned perAddress = 64;
    // Seconds a connection has for each request, head and body, from its opening or its previous
    // answer, however its bytes trickle in; and for taking an answer, while it takes nothing.
    unsigned requestSeconds = 10;
    // A connection's buffer: the request line and every header line must fit in it.
    std::size_t memoryBytes = 32 * 1024;
    // Requests one kept-alive connection may make before its answer closes it.
    unsigned requestsPerConnection = 100;
};

// Raises the process's soft limit of open files towards `connections` and what the service needs
// besides, as far as the hard limit allows; returns how many connections then fit.
unsigned connectionsWithinFileLimit(unsigned connections);

} // namespace tabulon::service
