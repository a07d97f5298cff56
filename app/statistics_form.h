#pragma once

#include "practice/practice_view.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace tabulon {

// The Statistics window at the end of a practice set.
class TForm2 final : public QDialog {
    Q_OBJECT

public:
    TForm2(const StatisticsReport& report, QWidget* parent);

    QLabel* Image1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label8 = nullptr;
    QPushButton* BitBtn1 = nullptr;
};

} // namespace tabulon
