#include "sprint_summary_dialog.h"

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
    setWindowTitle(QStringLiteral("Sprint"));
    auto* layout = new QVBoxLayout(this);
    const auto text = [](const std::string& shown, int height, bool bold) {
        auto* label = new QLabel(QString::fromStdString(shown));
        label->setTextFormat(Qt::PlainText);
        label->setFont(designFont(height, bold));
        return label;
    };
    layout->addWidget(text(summary.planName, 16, true));
    auto* figures = new QFormLayout;
    const auto row = [&](const char* caption, const std::string& value) {
        QLabel* shown = text(value, 16, true);
        shown->setAccessibleName(QString::fromLatin1(caption));
        figures->addRow(text(caption, 16, false), shown);
    };
    row("Right at the first try:", summary.right);
    row("Missed:", summary.wrong);
    row("Median time per question:", summary.medianTime);
    row("Best score so far:", summary.best);
    layout->addLayout(figures);
    if (summary.newBest) {
        layout->addWidget(text("A new best score!", 16, true));
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
}

} // namespace tabulon
