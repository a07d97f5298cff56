#include "checker.h"

#include <thread>

namespace tabulon {

TChecker::TChecker(std::shared_ptr<CheckState> state, CheckInputs inputs, CheckServices services)
    : m_state(std::move(state)), m_inputs(std::move(inputs)), m_services(std::move(services)) {}

void TChecker::Start(std::shared_ptr<CheckState> state, CheckInputs inputs,
                     CheckServices services) {
    std::unique_ptr<TChecker> checker(
        new TChecker(std::move(state), std::move(inputs), std::move(services)));
    std::thread([checker = std::move(checker)] { checker->Execute(); }).detach();
}

void TChecker::Execute() {
    m_state->CheckFinished.store(false, std::memory_order_release);
    try {
        CheckNow(*m_state, m_inputs, m_services);
    } catch (...) {
        // Counting the run failed: the check ends here and the main window never acts on it.
    }
}

} // namespace tabulon
