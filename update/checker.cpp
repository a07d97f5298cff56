#include "checker.h"

#include "platform/background_tasks.h"

namespace tabulon {

TChecker::TChecker(CheckState& state, CheckInputs inputs, const CheckServices& services)
    : m_state(state), m_inputs(std::move(inputs)), m_services(services) {}

void TChecker::Start(BackgroundTasks& tasks, CheckState& state, CheckInputs inputs,
                     const CheckServices& services) {
    tasks.run(
        [checker = TChecker(state, std::move(inputs), services)]() mutable { checker.Execute(); },
        nullptr);
}

void TChecker::Execute() {
    m_state.CheckFinished.store(false, std::memory_order_release);
    try {
        CheckNow(m_state, m_inputs, m_services);
    } catch (...) {
        // Counting the run failed: the check ends here and the main window never acts on it.
    }
}

} // namespace tabulon
