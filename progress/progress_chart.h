#pragma once

#include "progress_figures.h"

#include <QString>
#include <QWidget>
#include <vector>

namespace tabulon {

// Share of questions right (a solid line with square marks, left axis) and median answer time
// (a dashed line with round marks, right axis) by day, each day at its date on a time axis. A
// pause of more than a week breaks the lines, so that a gap reads as a gap. Without days it
// shows a message instead.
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
    double dateX(std::int32_t daysSince1970) const;
    void describe();

    std::vector<ChartPoint> m_points;
    QString m_message;
    double m_timeTop = 1;
};

} // namespace tabulon
