#pragma once

#include "practice/plan_view.h"

#include <QDialog>

namespace tabulon {

// The end of a sprint, like the Statistics window: right, missed, the median time per question
// and the best score so far.
class SprintSummaryDialog final : public QDialog {
    Q_OBJECT

public:
    SprintSummaryDialog(const SprintSummary& summary, QWidget* parent);
};

} // namespace tabulon
