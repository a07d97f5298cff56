#include "statistics_form.h"

#include "ui/announcer.h"
#include "ui/qt_design.h"
#include "ui/screen_fit.h"

#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <algorithm>
#include <utility>

namespace tabulon {

TForm2::TForm2(const StatisticsReport& report, QWidget* parent) : QDialog(parent) {
    setupUi(this);
    // A fixed frame with a title but no title-bar buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    fitOnScreen(*this);
    // The design font has a pixel height, which a form file can't give.
    setFont(designFont(16));

    Image1->setPixmap(QIcon(QStringLiteral(":/pictures/statistics.svg"))
                          .pixmap(Image1->size(), devicePixelRatioF()));
    Label4->setText(QString::fromStdString(report.total));
    Label5->setText(QString::fromStdString(report.right));
    Label6->setText(QString::fromStdString(report.wrong));
    Label8->setText(QString::fromStdString(report.success));
    for (QLabel* label : {Label1, Label2, Label3, Label7, Label4, Label5, Label6, Label8}) {
        label->adjustSize();
    }
    keepFiguresClearOfCaptions();
    // Blue that still reads on the dark theme.
    setTextColour(Label8, QColor(0x4d, 0x9c, 0xff));

    // Said as the window opens, in the reading order of its rows.
    QStringList rows;
    for (const auto& [caption, figure] :
         {std::pair{Label1, Label4}, {Label2, Label5}, {Label3, Label6}, {Label7, Label8}}) {
        rows.append(caption->text() + QLatin1Char(' ') + figure->text());
    }
    (new Announcer(this))->announce(rows.join(QStringLiteral(". ")));

    BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
}

// A translated caption may run past the design's column of figures: the column then moves right
// of the widest caption, a space away, and the window grows to hold it.
void TForm2::keepFiguresClearOfCaptions() {
    int captionsEnd = 0;
    for (const QLabel* caption : {Label1, Label2, Label3, Label7}) {
        captionsEnd = std::max(captionsEnd, caption->geometry().right() + 1);
    }
    const int column =
        std::max(Label4->x(), captionsEnd + fontMetrics().horizontalAdvance(QLatin1Char(' ')));
    int figuresEnd = 0;
    for (QLabel* figure : {Label4, Label5, Label6, Label8}) {
        figure->move(column, figure->y());
        figuresEnd = std::max(figuresEnd, figure->geometry().right() + 1);
    }
    // The picture's margin on the left is the window's margin on the right.
    if (figuresEnd + Image1->x() > width()) {
        resize(figuresEnd + Image1->x(), height());
    }
}

} // namespace tabulon
