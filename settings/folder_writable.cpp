/*
 * Answers by really creating a probe file, so the system itself decides.
 */
#include "folder_writable.h"

#include "platform/paths.h"

#include <fcntl.h>
#include <unistd.h>

namespace tabulon {

bool IsFolderWritable(const std::string& folder) {
    std::string probe = folder;
    if (probe.empty() || probe.back() != kPathSeparator) {
        probe += kPathSeparator;
    }
    probe += "chk.tmp";
    // O_EXCL makes this fail on an existing "chk.tmp", which is then neither opened nor removed.
    const int fd = ::open(probe.c_str(), O_CREAT | O_EXCL | O_RDWR | O_CLOEXEC, 0600);
    if (fd < 0) {
        return false;
    }
    ::unlink(probe.c_str());
    ::close(fd);
    return true;
}

} // namespace tabulon
