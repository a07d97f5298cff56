#pragma once

#include "plans/plan.h"

#include <QDialog>
#include <array>
#include <functional>
#include <string>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QSpinBox;
class QWidget;

namespace tabulon {

class Messages;

// The form of one plan: what to practise, how to answer, the clock. OK keeps the form open
// with the plan's problem shown until `accept` takes the plan (it saves it and may throw).
class PlanDialog final : public QDialog {
    Q_OBJECT

public:
    PlanDialog(const plans::Plan& plan, Messages& messages,
               std::function<void(const plans::Plan&)> accept, QWidget* parent);

    plans::Plan plan() const;

private:
    void build();
    void load(const plans::Plan& plan);
    void updateEnabled();
    void confirm();

    plans::Plan m_initial;
    Messages& m_messages;
    std::function<void(const plans::Plan&)> m_accept;

    QLineEdit* m_name = nullptr;
    std::array<QCheckBox*, 4> m_operations{}; // by operation number - 1
    std::array<QCheckBox*, plans::kHighestTable + 1> m_tables{};
    QWidget* m_tablesBox = nullptr;
    QWidget* m_rangesBox = nullptr;
    QSpinBox* m_leftLow = nullptr;
    QSpinBox* m_leftHigh = nullptr;
    QSpinBox* m_rightLow = nullptr;
    QSpinBox* m_rightHigh = nullptr;
    QCheckBox* m_belowZero = nullptr;
    QComboBox* m_length = nullptr;
    QComboBox* m_answer = nullptr;
    QComboBox* m_time = nullptr;
    QCheckBox* m_showAnswer = nullptr;
};

} // namespace tabulon
