/*
 * Shows the learners' figures in a table and, for the chosen line, opens their progress, saves a
 * PDF report or exports their answers. The constructor builds the widgets with the action buttons
 * off and starts the load; the result reaches showRows, which fills m_rows and the table together
 * and turns the buttons on. Slow reading goes through inBackground in two halves: the work half
 * uses only data it holds itself, and the done half may touch the window. A failure in the work
 * half is carried over as a value, for the done half to show.
 */
#include "overview_form.h"

#include "language/qt_translations.h"
#include "platform/background_tasks.h"
#include "platform/error_report.h"
#include "platform/messages.h"
#include "progress/progress_form.h"
#include "progress/progress_texts.h"
#include "progress_pdf.h"
#include "report_text.h"
#include "ui/screen_fit.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace tabulon {

namespace {

QString text(const std::string& s) {
    return QString::fromStdString(s);
}

// A file name from a learner's name: letters and digits of it only, so that nothing typed can
// lead the save dialog elsewhere; the parent may change it there.
std::string suggestedFileName(const std::string& name, const std::string& ending) {
    // "Anna Lee" gives "Anna-Lee", while "A.B" gives "AB": other ASCII signs are dropped without a
    // dash.
    std::string file;
    for (const char c : name) {
        // Plain char may be signed; a byte such as 0xC3 would then be negative and fail the test
        // against 0x80 below.
        const auto byte = static_cast<unsigned char>(c);
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) {
            file += c;
        } else if (byte >= 0x80 || c == ' ') {
            // A letter outside ASCII is several bytes in UTF-8, so a dash is added only where none
            // stands already: "Zoë Lee" becomes "Zo-Lee", with one dash for both bytes of the ë
            // and the space. Nor does a dash come first.
            file += file.empty() || file.back() == '-' ? "" : "-";
        }
    }
    // A name that ends in a space or an accented letter leaves a dash at the end.
    while (!file.empty() && file.back() == '-') {
        file.pop_back();
    }
    // A name without ASCII letters or digits leaves nothing, and the file is then "learner" plus
    // the ending.
    return (file.empty() ? std::string("learner") : file) + ending;
}

} // namespace

// The order of the cells must match the headings in the constructor, since showRows places them by
// position.
QStringList TOverviewForm::cellsOf(const learners::OverviewRow& row) {
    const history::HistorySummary& figures = row.summary;
    QStringList best;
    for (const SavedPlanScore& plan : row.plans) {
        if (plan.bestSprintScore) {
            // Both values go into one arg call, so a "%2" typed in a plan's name isn't replaced by
            // the score.
            best << tr("%1: %2").arg(text(plan.name), numberShown(*plan.bestSprintScore));
        }
    }
    // With no questions there is no share to work out, so percentShown is called only for a total
    // above zero.
    return {text(row.name),
            numberShown(figures.setsThisWeek),
            figures.questions > 0 ? percentShown(figures.rightQuestions, figures.questions)
                                  : QStringLiteral("-"),
            numberShown(figures.knownFacts),
            numberShown(figures.weakFacts),
            best.isEmpty() ? QStringLiteral("-") : best.join(QStringLiteral("; ")),
            figures.lastDay.empty() ? tr("never") : dayShown(figures.lastDay)};
}

TOverviewForm::TOverviewForm(OverviewServices services, QWidget* parent)
    : QDialog(parent), m_services(std::move(services)) {
    setWindowTitle(tr("Learners' Overview"));
    auto* layout = new QVBoxLayout(this);
    ErrorLabel = new QLabel(this);
    ErrorLabel->setObjectName(QStringLiteral("ErrorLabel"));
    // Error texts may hold names or paths; as plain text, a "<" in them is shown and not read as
    // markup.
    ErrorLabel->setTextFormat(Qt::PlainText);
    ErrorLabel->setWordWrap(true);
    ErrorLabel->hide();
    layout->addWidget(ErrorLabel);

    // The table takes its number of columns from this list; a new heading needs its cell in
    // cellsOf at the same place.
    const QStringList headings{tr("Learner"),      tr("Sets this week"), tr("Right first try"),
                               tr("Facts known"),  tr("Facts weak"),     tr("Best sprints"),
                               tr("Last practice")};
    OverviewTable = new QTableWidget(0, int(headings.size()), this);
    OverviewTable->setObjectName(QStringLiteral("OverviewTable"));
    OverviewTable->setAccessibleName(tr("Learners side by side"));
    OverviewTable->setHorizontalHeaderLabels(headings);
    OverviewTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    OverviewTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    OverviewTable->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab then moves on to the buttons instead of from cell to cell; the arrow keys still move
    // between lines.
    OverviewTable->setTabKeyNavigation(false);
    OverviewTable->verticalHeader()->hide();
    OverviewTable->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Has to follow the call for all columns, which would otherwise set the name column back to
    // the width of its contents.
    OverviewTable->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    layout->addWidget(OverviewTable);

    auto* buttons = new QDialogButtonBox(this);
    ProgressButton = buttons->addButton(tr("&Progress..."), QDialogButtonBox::ActionRole);
    ReportButton = buttons->addButton(tr("Print &Report..."), QDialogButtonBox::ActionRole);
    ExportButton = buttons->addButton(tr("&Export Answers..."), QDialogButtonBox::ActionRole);
    CloseButton = buttons->addButton(tr("&Close"), QDialogButtonBox::RejectRole);
    layout->addWidget(buttons);
    // Without rows there is no learner to act on; showRows enables these once it has at least one.
    for (QPushButton* button : {ProgressButton, ReportButton, ExportButton}) {
        button->setEnabled(false);
    }
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(ProgressButton, &QPushButton::clicked, this,
            [this] { guarded([this] { openProgress(); }); });
    connect(ReportButton, &QPushButton::clicked, this,
            [this] { guarded([this] { printReport(); }); });
    connect(ExportButton, &QPushButton::clicked, this,
            [this] { guarded([this] { exportAnswers(); }); });
    // Activating a cell, by a double click or Enter on most platforms, does the same as the
    // Progress button.
    connect(OverviewTable, &QTableWidget::itemActivated, this,
            [this] { guarded([this] { openProgress(); }); });
    resize(820, 320);
    fitOnScreen(*this);
    // Comes last, because the load's done half uses the table, the label and the buttons.
    load();
}

// Destroying m_alive makes the weak pointers held by unfinished jobs expire, so their done halves
// are skipped.
TOverviewForm::~TOverviewForm() = default;

void TOverviewForm::guarded(const std::function<void()>& action) {
    runGuarded(m_services.messages, action);
}

// The job holds m_alive weakly: a shared copy would keep it from expiring and let `done` use a
// window that is gone. `work` isn't stopped when the window closes, so it must not use `this`;
// callers copy what it needs and share the result with `done` through a shared_ptr.
void TOverviewForm::inBackground(std::function<void()> work, std::function<void()> done) {
    m_services.tasks.run(std::move(work),
                         [alive = std::weak_ptr<const bool>(m_alive), done = std::move(done)] {
                             if (!alive.expired()) {
                                 done();
                             }
                         });
}

void TOverviewForm::load() {
    auto rows = std::make_shared<std::vector<learners::OverviewRow>>();
    auto failure = std::make_shared<MarkedText>();
    // loadRows is copied into the job because m_services goes with the window, which may close
    // while the job runs.
    inBackground(
        [rows, failure, loadRows = m_services.loadRows] {
            try {
                *rows = loadRows();
            } catch (const std::exception& error) {
                *failure = reasonOf(error);
            }
        },
        [this, rows, failure] {
            // The label is set before showRows, which overwrites it only for errors of single
            // learners. When the load failed, rows is still empty, so the reason stays on show.
            ErrorLabel->setText(text(failure->shown(translatedText)));
            ErrorLabel->setVisible(!failure->empty());
            showRows(std::move(*rows));
        });
}

void TOverviewForm::showRows(std::vector<learners::OverviewRow> rows) {
    // The table's line n is m_rows[n]; chosenRow relies on this, so sorting the table alone would
    // pick the wrong learner.
    m_rows = std::move(rows);
    // Also set after a failed load: it tells that the load has ended, not that there are figures.
    m_loaded = true;
    OverviewTable->setRowCount(int(m_rows.size()));
    QStringList errors;
    for (int row = 0; row < int(m_rows.size()); ++row) {
        const learners::OverviewRow& line = m_rows[std::size_t(row)];
        const QStringList cells = cellsOf(line);
        for (int column = 0; column < int(cells.size()); ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            if (column > 0) {
                item->setTextAlignment(Qt::AlignCenter);
            }
            // The table takes ownership of the item. The row must exist already, which is why
            // setRowCount comes before the loop.
            OverviewTable->setItem(row, column, item);
        }
        // A learner whose figures couldn't be read keeps their line; the reasons are gathered, one
        // to a line, in the label.
        if (!line.summary.error.empty()) {
            errors << text(line.summary.error.shown(translatedText));
        }
    }
    if (!errors.isEmpty()) {
        ErrorLabel->setText(errors.join(QLatin1Char('\n')));
        ErrorLabel->show();
    }
    if (!m_rows.empty()) {
        const auto current =
            std::find_if(m_rows.begin(), m_rows.end(), [this](const learners::OverviewRow& line) {
                return line.id == m_services.current;
            });
        OverviewTable->selectRow(current == m_rows.end() ? 0 : int(current - m_rows.begin()));
        for (QPushButton* button : {ProgressButton, ReportButton, ExportButton}) {
            button->setEnabled(true);
        }
    }
    OverviewTable->setFocus();
}

// Null when no line is chosen, as currentRow is then -1. The pointer goes into m_rows and is good
// only until showRows replaces them.
const learners::OverviewRow* TOverviewForm::chosenRow() const {
    const int row = OverviewTable->currentRow();
    return row >= 0 && row < int(m_rows.size()) ? &m_rows[std::size_t(row)] : nullptr;
}

void TOverviewForm::openProgress() {
    if (const learners::OverviewRow* row = chosenRow()) {
        TProgressForm progress(m_services.progress(row->id), this);
        progress.setWindowTitle(tr("Progress - %1").arg(text(row->name)));
        progress.exec();
    }
}

// Asks for the path, collects the figures on the tasks, then writes the PDF in the done half,
// because the charts are drawn by a widget and widgets belong to the GUI thread.
void TOverviewForm::printReport() {
    const learners::OverviewRow* row = chosenRow();
    if (row == nullptr) {
        return;
    }
    const auto chosen = m_services.savePath(tr("Save Progress Report").toStdString(),
                                            suggestedFileName(row->name, "-progress.pdf"),
                                            tr("PDF documents (*.pdf)").toStdString());
    if (!chosen) {
        return;
    }
    auto report = std::make_shared<history::ProgressReport>();
    // reportJob is called here, while the capture is set up, and only the job it returns runs on
    // the tasks. The done half copies the name and plans, as it may run after this method has
    // returned.
    inBackground(
        [report, job = m_services.reportJob(row->id)] {
            try {
                *report = job();
            } catch (const std::exception& error) {
                // The report carries its own error, so the done half needs no second shared value.
                report->error = reasonOf(error);
            }
        },
        [this, report, path = *chosen, name = row->name, plans = row->plans] {
            // The click's own guard covers only the start of the job, so the done half needs one
            // for a failed report or PDF.
            guarded([&] {
                if (!report->error.empty()) {
                    throw MarkedError(report->error);
                }
                writeProgressPdf(path,
                                 learners::reportText(name, *report, m_services.today(), plans,
                                                      m_services.signs),
                                 *report);
                m_services.messages.information(tr("The progress report of %1 was saved to \"%2\".")
                                                    .arg(text(name), text(path))
                                                    .toStdString());
            });
        });
}

// Unlike the report, the file itself is written on the tasks, as the job takes the path; the done
// half only tells how it went.
void TOverviewForm::exportAnswers() {
    const learners::OverviewRow* row = chosenRow();
    if (row == nullptr) {
        return;
    }
    const auto chosen = m_services.savePath(tr("Export Answers").toStdString(),
                                            suggestedFileName(row->name, "-answers.csv"),
                                            tr("CSV files (*.csv)").toStdString());
    if (!chosen) {
        return;
    }
    auto failure = std::make_shared<MarkedText>();
    inBackground(
        [failure, path = *chosen, job = m_services.exportJob(row->id)] {
            try {
                job(path);
            } catch (const std::exception& error) {
                *failure = reasonOf(error);
            }
        },
        [this, failure, path = *chosen, name = row->name] {
            // An empty text means that the job ended without throwing.
            if (!failure->empty()) {
                m_services.messages.error(errorReportText(m_services.messages.shown(*failure)));
                return;
            }
            m_services.messages.information(tr("The answers of %1 were saved to \"%2\".")
                                                .arg(text(name), text(path))
                                                .toStdString());
        });
}

} // namespace tabulon
