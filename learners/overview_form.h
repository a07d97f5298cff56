#pragma once

#include "overview_services.h"

#include <QDialog>
#include <QStringList>
#include <memory>

class QLabel;
class QPushButton;
class QTableWidget;

namespace tabulon {

// The learners side by side: sets this week, the share right at the first try, facts known and
// weak, the best sprint scores, the last practice day. From a learner's line: their Progress
// window, their report as a PDF to print, their answers as CSV. Fills in when the figures, read
// away from the GUI thread, are there.
class TOverviewForm final : public QDialog {
    Q_OBJECT

public:
    explicit TOverviewForm(OverviewServices services, QWidget* parent = nullptr);
    ~TOverviewForm() override;

    bool loaded() const { return m_loaded; }

    QTableWidget* OverviewTable = nullptr;
    QLabel* ErrorLabel = nullptr;
    QPushButton* ProgressButton = nullptr;
    QPushButton* ReportButton = nullptr;
    QPushButton* ExportButton = nullptr;
    QPushButton* CloseButton = nullptr;

private:
    // A line's cells, numbers and dates in the locale's form.
    static QStringList cellsOf(const learners::OverviewRow& row);
    void load();
    void showRows(std::vector<learners::OverviewRow> rows);
    const learners::OverviewRow* chosenRow() const;
    void openProgress();
    void printReport();
    void exportAnswers();
    // Runs `work` on the tasks and `done` back here, unless the window went meanwhile.
    void inBackground(std::function<void()> work, std::function<void()> done);
    void guarded(const std::function<void()>& action);

    OverviewServices m_services;
    std::shared_ptr<const bool> m_alive = std::make_shared<const bool>(true);
    std::vector<learners::OverviewRow> m_rows;
    bool m_loaded = false;
};

} // namespace tabulon
