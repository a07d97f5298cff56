#pragma once

#include "plans/plan.h"

#include <QDialog>
#include <optional>
#include <vector>

class QListWidget;
class QPushButton;

namespace tabulon {

class Messages;
namespace plans {
class PlanStore;
}

// The learner's plans: make, change, delete, or start one. Start (or Enter on a plan) closes the
// list with that plan chosen; Escape and Close leave it without one.
class PlanListDialog final : public QDialog {
    Q_OBJECT

public:
    PlanListDialog(plans::PlanStore& store, Messages& messages, QWidget* parent);

    // The plan to start, once the dialog closed with Start.
    const std::optional<plans::Plan>& chosen() const { return m_chosen; }

    QListWidget* PlanList = nullptr;
    QPushButton* NewButton = nullptr;
    QPushButton* EditButton = nullptr;
    QPushButton* DeleteButton = nullptr;
    QPushButton* StartButton = nullptr;
    QPushButton* CloseButton = nullptr;

private:
    void reload(std::int32_t selectId);
    void updateEnabled();
    const plans::Plan* selected() const;
    void edit(const plans::Plan& plan);
    void erase();
    void start();

    plans::PlanStore& m_store;
    Messages& m_messages;
    std::vector<plans::Plan> m_plans;
    std::optional<plans::Plan> m_chosen;
};

} // namespace tabulon
