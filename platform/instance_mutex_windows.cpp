#include "instance_mutex.h"
#include "wide_text_windows.h"

#include <windows.h>

namespace tabulon {

void createInstanceMutex(const std::string& name) {
    // Not owned, never examined, and its handle left open until the process ends.
    CreateMutexW(nullptr, FALSE, wideFromUtf8(name).c_str());
}

} // namespace tabulon
