#pragma once

#include "practice/practice_view.h"
#include "ui_statistics_form.h"

#include <QDialog>

namespace tabulon {

// The Statistics window at the end of a practice set. Its controls, their places, reading order
// and accessible names are in statistics_form.ui; a screen reader is told the figures as it opens.
class TForm2 final : public QDialog, public Ui::TForm2 {
    Q_OBJECT

public:
    TForm2(const StatisticsReport& report, QWidget* parent);

private:
    void keepFiguresClearOfCaptions();
};

} // namespace tabulon
