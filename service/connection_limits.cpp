#include "service/connection_limits.h"

#include <algorithm>
#include <sys/resource.h>

namespace tabulon::service {

namespace {

// The listening socket, the event loop's own, the store's files and connections, standard streams.
constexpr rlim_t kOtherFiles = 64;

} // namespace

unsigned connectionsWithinFileLimit(unsigned connections) {
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0) {
        return connections;
    }
    const rlim_t wanted = connections + kOtherFiles;
    if (files.rlim_cur != RLIM_INFINITY && files.rlim_cur < wanted) {
        files.rlim_cur =
            files.rlim_max == RLIM_INFINITY ? wanted : std::min(files.rlim_max, wanted);
        if (setrlimit(RLIMIT_NOFILE, &files) != 0) {
            getrlimit(RLIMIT_NOFILE, &files);
        }
    }
    if (files.rlim_cur == RLIM_INFINITY || files.rlim_cur >= wanted) {
        return connections;
    }
    return static_cast<unsigned>(std::max<rlim_t>(files.rlim_cur, kOtherFiles + 1) - kOtherFiles);
}

} // namespace tabulon::service
