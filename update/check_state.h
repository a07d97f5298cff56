#pragma once

#include "registry_store.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

namespace tabulon {

// What the update check shares between the worker and the GUI thread, one per run. No lock
// guards it: the worker writes every field before it sets CheckFinished (release), and the GUI
// thread reads them only after it has seen CheckFinished set (acquire).
struct CheckState {
    // GUI thread only: the worker has been started in this run.
    bool CheckStarted = false;
    std::atomic<bool> CheckFinished = false;

    bool UpdateAvailable = false;
    std::string ServerVersion;
    std::string DownloadURL;
    // "ShowUpdate" as this check read it.
    std::int32_t ShowUpdateValue = 0;
    // Open from the check's start to the end of the run; the GUI thread writes "ShowUpdate"
    // through it once the check has finished.
    std::unique_ptr<RegistryStore> UpdateStore;

    // The check's error entries since the last clearing, joined by two carriage returns: what
    // went wrong, for whoever reads the state (a debugger, the tests). No window shows it, and
    // only CheckFailed steers the check.
    std::string CheckErrorText;
    bool CheckFailed = false;

    // Records an entry; one that is blank after trimming is ignored.
    void LogCheckError(const std::string& entry);
    void ClearCheckErrors();
};

// Reads CheckFinished with acquire ordering, so the fields above are complete once it is true.
inline bool checkFinished(const CheckState& state) {
    return state.CheckFinished.load(std::memory_order_acquire);
}

} // namespace tabulon
