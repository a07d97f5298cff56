#include "statistics_form.h"

#include "ui/qt_design.h"

#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace tabulon {

TForm2::TForm2(const StatisticsReport& report, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Statistics"));
    // A fixed frame with a title but no title-bar buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(354, 184);
    centreOnScreen(*this);
    setFont(designFont(16));

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setAccessibleName(QStringLiteral("Statistics picture"));
    Image1->setGeometry(8, 8, 116, 116);
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setPixmap(QIcon(QStringLiteral(":/pictures/statistics.svg"))
                          .pixmap(QSize(116, 116), devicePixelRatioF()));

    const auto makeLabel = [this](const char* name, int left, int top, const QString& text,
                                  bool bold, const QString& accessibleName) {
        auto* label = new QLabel(text, this);
        label->setObjectName(QString::fromLatin1(name));
        label->setAccessibleName(accessibleName);
        label->setTextFormat(Qt::PlainText);
        label->setFont(designFont(16, bold));
        label->move(left, top);
        label->adjustSize();
        return label;
    };
    Label1 = makeLabel("Label1", 136, 8, QStringLiteral("Total Questions:"), false,
                       QStringLiteral("Total Questions caption"));
    Label2 = makeLabel("Label2", 136, 40, QStringLiteral("Correct Answers:"), false,
                       QStringLiteral("Correct Answers caption"));
    Label3 = makeLabel("Label3", 136, 72, QStringLiteral("Wrong Answers:"), false,
                       QStringLiteral("Wrong Answers caption"));
    Label7 = makeLabel("Label7", 136, 104, QStringLiteral("Success:"), false,
                       QStringLiteral("Success caption"));
    Label4 = makeLabel("Label4", 280, 8, QString::fromStdString(report.total), true,
                       QStringLiteral("Total Questions"));
    Label5 = makeLabel("Label5", 280, 40, QString::fromStdString(report.right), true,
                       QStringLiteral("Correct Answers"));
    Label6 = makeLabel("Label6", 280, 72, QString::fromStdString(report.wrong), true,
                       QStringLiteral("Wrong Answers"));
    Label8 = makeLabel("Label8", 280, 104, QString::fromStdString(report.success), true,
                       QStringLiteral("Success"));
    // Blue that still reads on the dark theme.
    QPalette rate = Label8->palette();
    rate.setColor(QPalette::WindowText, QColor(0x4d, 0x9c, 0xff));
    Label8->setPalette(rate);

    BitBtn1 = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton),
                              QStringLiteral("OK"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setAccessibleName(QStringLiteral("OK"));
    BitBtn1->setGeometry(136, 139, 121, 33);
    BitBtn1->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
}

} // namespace tabulon
