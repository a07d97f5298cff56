#include "instance_mutex.h"

#include <fcntl.h>
#include <semaphore.h>

namespace tabulon {

void createInstanceMutex(const std::string& name) {
    // Left open on purpose: the name marks a running copy for the life of the process.
    sem_open(("/" + name).c_str(), O_CREAT, 0600, 1);
}

} // namespace tabulon
