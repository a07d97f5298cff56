/*
 * Paints two daily series over one plot rectangle, each against its own value axis. setPoints
 * stores the days and rescales the time axis; like setMessage, it then renews the accessible
 * description and asks for a repaint. paintEvent works from that state alone, and plotArea, dateX
 * and the two mark methods turn days and values into pixels, so that lines, marks and date ticks
 * agree. The points must come in ascending order of day, because the front and back of the list
 * are taken as the first and last day.
 */
#include "progress_chart.h"

#include "language/qt_translations.h"
#include "progress_texts.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace tabulon {

namespace {

// Plain data: nothing of the window runs before it first opens.
constexpr char kPercentTitle[] =
    QT_TRANSLATE_NOOP("tabulon::ProgressChart", "Right at the first click (%)");
// The macro only marks the text for translation; tr() looks it up while painting, under the class
// name given here as context.
constexpr char kTimeTitle[] = QT_TRANSLATE_NOOP("tabulon::ProgressChart", "Median time (s)");
// Short, so that they fit along a low chart; the legend names the series in full.
constexpr char kPercentAxis[] = QT_TRANSLATE_NOOP("tabulon::ProgressChart", "% right");
constexpr char kTimeAxis[] = QT_TRANSLATE_NOOP("tabulon::ProgressChart", "seconds");
constexpr double kMarkSize = 7;
// Must divide 100 evenly, because the percent labels are worked out in whole numbers: 0, 25, 50,
// 75, 100.
constexpr int kPercentSteps = 4;
// Days further apart than this are not joined by the lines.
constexpr std::int32_t kJoinedDays = 7;

bool isDark(const QPalette& palette) {
    return palette.color(QPalette::Window).lightness() < 128;
}

// Both series keep a contrast of at least 3:1 on the window's background, light or dark.
QColor percentColour(const QPalette& palette) {
    return isDark(palette) ? QColor(0x4f, 0xc3, 0xf7) : QColor(0x15, 0x65, 0xc0);
}

QColor timeColour(const QPalette& palette) {
    return isDark(palette) ? QColor(0xff, 0xb7, 0x4d) : QColor(0xb3, 0x4a, 0x00);
}

QString secondsLabel(double seconds) {
    return shownLocale().toString(seconds, 'g', 3);
}

void drawSquare(QPainter& painter, QPointF centre) {
    painter.drawRect(
        QRectF(centre.x() - kMarkSize / 2, centre.y() - kMarkSize / 2, kMarkSize, kMarkSize));
}

void drawCircle(QPainter& painter, QPointF centre) {
    painter.drawEllipse(centre, kMarkSize / 2, kMarkSize / 2);
}

} // namespace

ProgressChart::ProgressChart(QWidget* parent) : QWidget(parent) {
    setAccessibleName(tr("Progress by day"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void ProgressChart::setPoints(std::vector<ChartPoint> points) {
    m_points = std::move(points);
    double slowest = 0;
    for (const auto& point : m_points) {
        slowest = std::max(slowest, point.medianSeconds);
    }
    // timeMark divides by this top, so it has to stay above 0, also for an empty list, where
    // slowest is 0.
    m_timeTop = timeAxisTop(slowest);
    describe();
    update();
}

void ProgressChart::setMessage(const QString& message) {
    m_message = message;
    describe();
    update();
}

void ProgressChart::describe() {
    if (m_points.empty()) {
        setAccessibleDescription(m_message);
        return;
    }
    const ChartPoint& last = m_points.back();
    // One call of arg fills all four places at once, so a percent sign in an inserted text is not
    // read as a place mark.
    setAccessibleDescription(
        (m_points.size() == 1
             ? tr("%n day from %1 to %2. Latest day: %3 right, median time %4.", nullptr, 1)
             : tr("%n days from %1 to %2. Latest day: %3 right, median time %4.", nullptr,
                  static_cast<int>(m_points.size())))
            .arg(dayShown(m_points.front().day), dayShown(last.day),
                 percentShown(last.rightQuestions, last.questions),
                 secondsShown(std::int32_t(last.medianSeconds * 1000))));
}

QSize ProgressChart::minimumSizeHint() const {
    const QFontMetrics metrics(font());
    return {metrics.horizontalAdvance(QStringLiteral("0000-00-00")) * 4, metrics.height() * 9};
}

QSize ProgressChart::sizeHint() const {
    const QSize least = minimumSizeHint();
    return {least.width() * 2, least.height() * 3 / 2};
}

QRectF ProgressChart::plotArea() const {
    const QFontMetrics metrics(font());
    const double line = metrics.height();
    // The margins hold what is drawn outside the plot: a turned axis title and value labels at
    // each side, the legend above, and the date labels with their caption below. The lower bound
    // of 1 keeps the area from turning negative in a tiny widget.
    const double left = line * 1.5 + metrics.horizontalAdvance(QStringLiteral("100")) + 8;
    const double right = line * 1.5 + metrics.horizontalAdvance(QStringLiteral("000")) + 8;
    const double top = line * 2;
    const double bottom = line * 2.5;
    return QRectF(left, top, std::max(1.0, width() - left - right),
                  std::max(1.0, height() - top - bottom));
}

double ProgressChart::dateX(std::int32_t day) const {
    const QRectF area = plotArea();
    const std::int32_t first = m_points.empty() ? day : m_points.front().daysSince1970;
    const std::int32_t span = m_points.empty() ? 0 : m_points.back().daysSince1970 - first;
    // One day, or none, leaves no span to divide by, so it goes to the middle.
    if (span <= 0) {
        return area.center().x();
    }
    // Half a mark of room at either end, so that the first and last marks show whole.
    const double inset = kMarkSize;
    // In a plot 214 wide the insets leave 200: day 5 of a span of 10 lies 7 + 100 = 107 from the
    // left edge.
    return area.left() + inset + (area.width() - 2 * inset) * double(day - first) / double(span);
}

QPointF ProgressChart::percentMark(std::size_t index) const {
    const QRectF area = plotArea();
    const ChartPoint& point = m_points.at(index);
    // Widget y grows downwards, so the height is taken off the bottom: 75 % in a plot 200 high
    // lies 150 above the axis.
    return {dateX(point.daysSince1970), area.bottom() - area.height() * point.percentRight / 100.0};
}

QPointF ProgressChart::timeMark(std::size_t index) const {
    const QRectF area = plotArea();
    const ChartPoint& point = m_points.at(index);
    return {dateX(point.daysSince1970),
            area.bottom() - area.height() * std::min(1.0, point.medianSeconds / m_timeTop)};
}

void ProgressChart::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange) {
        update();
    }
}

void ProgressChart::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPalette& colours = palette();
    const QColor text = colours.color(QPalette::WindowText);
    QColor faint = text;
    faint.setAlpha(50);
    const QFontMetrics metrics(font());
    const double line = metrics.height();

    // Must return here, since the rest reads the first and last point.
    if (m_points.empty()) {
        painter.setPen(text);
        painter.drawText(rect().adjusted(8, 8, -8, -8), Qt::AlignCenter | Qt::TextWordWrap,
                         m_message);
        return;
    }

    const QRectF area = plotArea();
    const QColor percent = percentColour(colours);
    const QColor time = timeColour(colours);

    // Legend: each series by its colour, its line and its mark.
    double legendX = area.left();
    const double legendY = line * 0.8;
    // Captures legendX by reference and moves it on by the width of the entry, so that the next
    // one follows to its right.
    const auto legendEntry = [&](const QColor& colour, Qt::PenStyle style, bool square,
                                 const QString& title) {
        painter.setPen(QPen(colour, 2, style));
        painter.drawLine(QPointF(legendX, legendY), QPointF(legendX + 28, legendY));
        painter.setBrush(colour);
        square ? drawSquare(painter, {legendX + 14, legendY})
               : drawCircle(painter, {legendX + 14, legendY});
        painter.setBrush(Qt::NoBrush);
        painter.setPen(text);
        painter.drawText(QPointF(legendX + 34, legendY + metrics.ascent() / 2.0 - 1), title);
        legendX += 34 + metrics.horizontalAdvance(title) + line * 1.5;
    };
    legendEntry(percent, Qt::SolidLine, true, tr(kPercentTitle));
    legendEntry(time, Qt::DashLine, false, tr(kTimeTitle));

    // Grid and the two value axes.
    for (int step = 0; step <= kPercentSteps; ++step) {
        const double y = area.bottom() - area.height() * step / kPercentSteps;
        // Step 0 is the date axis and gets the full text colour. With a time top of 6 the right
        // labels read 0, 1.5, 3, 4.5 and 6 beside the same lines.
        painter.setPen(step == 0 ? text : faint);
        painter.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
        painter.setPen(text);
        const QString percentLabel = shownLocale().toString(100 * step / kPercentSteps);
        painter.drawText(QRectF(area.left() - 60 - 4, y - line / 2, 60, line),
                         Qt::AlignRight | Qt::AlignVCenter, percentLabel);
        painter.drawText(QRectF(area.right() + 4, y - line / 2, 60, line),
                         Qt::AlignLeft | Qt::AlignVCenter,
                         secondsLabel(m_timeTop * step / kPercentSteps));
    }
    painter.setPen(text);
    painter.drawLine(area.topLeft(), area.bottomLeft());
    painter.drawLine(area.topRight(), area.bottomRight());
    // Moves the origin to the title's centre and turns the painter about it, so the text box is as
    // wide as the plot is high. Without save and restore the shift and turn would carry over into
    // later drawing.
    const auto axisTitle = [&](const QString& title, double x, double angle) {
        painter.save();
        painter.translate(x, area.center().y());
        painter.rotate(angle);
        painter.drawText(QRectF(-area.height() / 2, -line / 2, area.height(), line),
                         Qt::AlignCenter, title);
        painter.restore();
    };
    axisTitle(tr(kPercentAxis), line * 0.6, -90);
    axisTitle(tr(kTimeAxis), width() - line * 0.6, 90);

    // Date labels at round dates, as many as fit side by side.
    const double labelWidth = metrics.horizontalAdvance(QStringLiteral("0000-00-00")) + line;
    const std::size_t fitting = std::max<std::size_t>(1, std::size_t(area.width() / labelWidth));
    const std::int32_t first = m_points.front().daysSince1970;
    const std::int32_t span = m_points.back().daysSince1970 - first;
    // Starts a whole label left of the widget, so that the first label is not skipped.
    double lastLabelRight = -labelWidth;
    for (const AxisLabel& label : dayAxisLabels(first, m_points.back().daysSince1970, fitting)) {
        const double x = dateX(label.day);
        const double left = std::clamp(x - labelWidth / 2, 0.0, width() - labelWidth);
        // A label held inside the widget at an edge can run into the one before; it is dropped
        // together with its tick.
        if (left < lastLabelRight) {
            continue;
        }
        lastLabelRight = left + labelWidth;
        painter.drawLine(QPointF(x, area.bottom()), QPointF(x, area.bottom() + 4));
        painter.drawText(QRectF(left, area.bottom() + 5, labelWidth, line), Qt::AlignCenter,
                         dayShown(label.text));
    }
    painter.drawText(QRectF(area.left(), area.bottom() + 5 + line, area.width(), line),
                     Qt::AlignCenter, tr("Date"));

    // The series, broken at long pauses; the marks where the days stand apart enough to tell
    // them, and always on a day that stands alone.
    const double dayWidth = (area.width() - 2 * kMarkSize) / double(std::max(span, 1));
    // Marks need at least 10.5 pixels per day: 500 usable pixels give 12.5 over 40 days, but 10
    // over 50 days, where just the lone days keep theirs.
    const bool marks = dayWidth >= kMarkSize * 1.5;
    const auto joined = [&](std::size_t a, std::size_t b) {
        return m_points[b].daysSince1970 - m_points[a].daysSince1970 <= kJoinedDays;
    };
    const auto series = [&](const QColor& colour, Qt::PenStyle style, bool square,
                            QPointF (ProgressChart::*mark)(std::size_t) const) {
        QPainterPath path((this->*mark)(0));
        for (std::size_t i = 1; i < m_points.size(); ++i) {
            if (joined(i - 1, i)) {
                path.lineTo((this->*mark)(i));
            } else {
                path.moveTo((this->*mark)(i));
            }
        }
        painter.setPen(QPen(colour, 2, style));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
        // A thin solid pen, or the dashes of the time line would also break up the outline of its
        // marks.
        painter.setPen(QPen(colour, 1));
        painter.setBrush(colour);
        for (std::size_t i = 0; i < m_points.size(); ++i) {
            // A day with breaks on both sides adds no line to the path, so without a mark it would
            // vanish. For days 1, 2 and 20 that is the third.
            const bool alone =
                (i == 0 || !joined(i - 1, i)) && (i + 1 == m_points.size() || !joined(i, i + 1));
            if (marks || alone) {
                square ? drawSquare(painter, (this->*mark)(i))
                       : drawCircle(painter, (this->*mark)(i));
            }
        }
    };
    // Time goes first, so that the percent line lies on top where they cross.
    series(time, Qt::DashLine, false, &ProgressChart::timeMark);
    series(percent, Qt::SolidLine, true, &ProgressChart::percentMark);
}

} // namespace tabulon
