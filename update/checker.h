#pragma once

#include "check.h"

#include <memory>

namespace tabulon {

// The update check's worker thread. It frees itself when the check is over; nobody waits for
// it, and the program may end while it still waits on the network.
class TChecker {
public:
    // Creates the worker and starts it running. Throws when no thread can be started.
    static void Start(std::shared_ptr<CheckState> state, CheckInputs inputs,
                      CheckServices services);

    // The thread's body: clears CheckFinished and runs the check. A check that ends early by
    // an error simply ends: CheckFinished stays unset.
    void Execute();

private:
    TChecker(std::shared_ptr<CheckState> state, CheckInputs inputs, CheckServices services);

    std::shared_ptr<CheckState> m_state;
    CheckInputs m_inputs;
    CheckServices m_services;
};

} // namespace tabulon
