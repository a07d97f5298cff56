#pragma once

#include "progress_figures.h"
#include "progress_services.h"

#include <QDialog>
#include <array>
#include <memory>

class QBoxLayout;
class QRadioButton;
class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QTableWidget;

namespace tabulon {

class ProgressChart;

// The Progress window: per operation and level the share of questions right and the median
// answer time by day, the lifetime counts, the facts weak now and those missed most lately, the
// last set's mistakes, the
// states of the Easy multiplication and division facts, and "Ask weak facts more often". It
// opens at once and fills in when the report, built away from the GUI thread, is there. Created
// fresh for each opening and shown modally; the caller owns it.
class TProgressForm final : public QDialog {
    Q_OBJECT

public:
    TProgressForm(ProgressServices services, QWidget* parent = nullptr);
    ~TProgressForm() override;

    bool loaded() const { return m_loaded; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void createControls();
    // Side by side where the width has room for them, else one below the other.
    void reflow();
    void load();
    void showReport(history::ProgressReport report);
    void showSelection();
    void showWeakest();
    void showMissedMost();
    void showMistakes();
    void showGrid();
    void showChoice();
    void showPlan();
    ProgressSelection selection() const;

    ProgressServices m_services;
    // Lets a report that comes after the window closed find it gone.
    std::shared_ptr<const bool> m_alive = std::make_shared<const bool>(true);
    history::ProgressReport m_report;
    bool m_loaded = false;

    QScrollArea* m_scroll = nullptr;
    QWidget* m_page = nullptr;
    std::array<QBoxLayout*, 2> m_rows{};
    QComboBox* m_operation = nullptr;
    QComboBox* m_level = nullptr;
    QLabel* m_error = nullptr;
    QLabel* m_summary = nullptr;
    ProgressChart* m_chart = nullptr;
    QLabel* m_lifetime = nullptr;
    QWidget* m_plans = nullptr;
    QComboBox* m_plan = nullptr;
    QLabel* m_planSummary = nullptr;
    QTableWidget* m_weakest = nullptr;
    QLabel* m_weakestNone = nullptr;
    QTableWidget* m_missedMost = nullptr;
    QLabel* m_missedMostNone = nullptr;
    QTableWidget* m_mistakes = nullptr;
    QLabel* m_mistakesNone = nullptr;
    QComboBox* m_gridOperation = nullptr;
    QTableWidget* m_grid = nullptr;
    QLabel* m_outlookNote = nullptr;
    // How questions are chosen, one button per choice in the order of QuestionChoice.
    std::array<QRadioButton*, 3> m_choices{};
    QPushButton* m_close = nullptr;
};

} // namespace tabulon
