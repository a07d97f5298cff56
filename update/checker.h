#pragma once

#include "check.h"

namespace tabulon {

class BackgroundTasks;

// The update check's worker: one whole check, run once per run as a job of the background
// tasks. It borrows the state and the services; whoever owns the tasks keeps both alive until
// the tasks have waited for the job.
class TChecker {
public:
    // Starts the worker as a job of `tasks`. Throws when no thread can be started.
    static void Start(BackgroundTasks& tasks, CheckState& state, CheckInputs inputs,
                      const CheckServices& services);

    // The thread's body: clears CheckFinished and runs the check. A check that ends early by
    // an error simply ends: CheckFinished stays unset.
    void Execute();

private:
    TChecker(CheckState& state, CheckInputs inputs, const CheckServices& services);

    CheckState& m_state;
    CheckInputs m_inputs;
    const CheckServices& m_services;
};

} // namespace tabulon
