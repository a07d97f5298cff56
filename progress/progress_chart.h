#pragma once

#include "progress_figures.h"

#include <QString>
#include <QWidget>
#include <vector>

namespace tabulon {

// Share of right answers (a solid line with square marks, left axis) and median answer time (a
// dashed line with round marks, right axis) by day. The days that have answers stand evenly
// apart, so that a long pause doesn't squeeze the rest into a corner; their dates say where the
// gaps are. Without days it shows a message instead.
class ProgressChart final : public QWidget {
    Q_OBJECT

public:
    explicit ProgressChart(QWidget* parent = nullptr);

    void setPoints(std::vector<ChartPoint> points);
    const std::vector<ChartPoint>& points() const { return m_points; }
    // Shown while there are no points.
    void setMessage(const QString& message);
    QString message() const { return m_message; }

    // Where the marks of day `index` go in the widget.
    QPointF percentMark(std::size_t index) const;
    QPointF timeMark(std::size_t index) const;

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QRectF plotArea() const;
    double dayX(std::size_t index) const;
    void describe();

    std::vector<ChartPoint> m_points;
    QString m_message;
    double m_timeTop = 1;
};

} // namespace tabulon
