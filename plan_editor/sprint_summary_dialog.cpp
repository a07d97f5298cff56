/*
 * Builds the window shown at the end of a sprint, all in the constructor: the plan's name, a form
 * of figures, a line for a new best score and an OK button that closes it.
 */
#include "sprint_summary_dialog.h"

#include "progress/progress_texts.h"
#include "ui/qt_design.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tabulon {

SprintSummaryDialog::SprintSummaryDialog(const SprintSummary& summary, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("SprintSummaryDialog"));
    setWindowTitle(tr("Sprint"));
    auto* layout = new QVBoxLayout(this);
    // Plain text matters for the plan's name: by default Qt guesses the format, and a name holding
    // HTML tags could be drawn as rich text. The labels have no parent here; adding them to a
    // layout hands them to the dialog.
    const auto text = [](const QString& shown, int height, bool bold) {
        auto* label = new QLabel(shown);
        label->setTextFormat(Qt::PlainText);
        label->setFont(designFont(height, bold));
        return label;
    };
    layout->addWidget(text(QString::fromStdString(summary.planName), 16, true));
    auto* figures = new QFormLayout;
    // QT_TR_NOOP at the calls below marks each caption for translation, since tr() gets only a
    // variable here.
    const auto row = [&](const char* caption, const std::string& value) {
        QLabel* shown = text(QString::fromStdString(value), 16, true);
        shown->setAccessibleName(tr(caption));
        figures->addRow(text(tr(caption), 16, false), shown);
    };
    row(QT_TR_NOOP("Right at the first try:"), summary.right);
    row(QT_TR_NOOP("Missed:"), summary.wrong);
    row(QT_TR_NOOP("Median time per question:"), secondsShown(summary.medianMs).toStdString());
    row(QT_TR_NOOP("Best score so far:"), summary.best);
    layout->addLayout(figures);
    if (summary.newBest) {
        layout->addWidget(text(tr("A new best score!"), 16, true));
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
}

} // namespace tabulon
