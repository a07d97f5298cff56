#include "ui/theme_indicators.h"

#include "settings/colour_contrast.h"
#include "ui/qt_colour.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyleOption>

namespace tabulon {

namespace {

// The rim's width at the design size of 14 pixels; it grows with the indicator.
constexpr qreal kRimShare = 1.5 / 14.0;

QColor markColour(const QPalette& palette, QPalette::ColorGroup group) {
    if (group == QPalette::Disabled) {
        return palette.color(group, QPalette::Text);
    }
    const QColor highlight = palette.color(group, QPalette::Highlight);
    const QColor base = palette.color(group, QPalette::Base);
    return contrastRatio(fromQColor(highlight), fromQColor(base)) >= kLargeTextContrast
               ? highlight
               : palette.color(group, QPalette::Text);
}

// The largest square centred in `rect`, with the rim's pen inside it.
QRectF indicatorSquare(const QRect& rect, qreal rim) {
    const qreal side = std::min(rect.width(), rect.height());
    QRectF square(0, 0, side, side);
    square.moveCenter(QRectF(rect).center());
    return square.adjusted(rim / 2, rim / 2, -rim / 2, -rim / 2);
}

void drawCheckMark(QPainter& painter, const QRectF& box, QStyle::State state, const QColor& mark,
                   qreal rim) {
    painter.setPen(QPen(mark, rim * 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    const auto at = [&box](qreal x, qreal y) {
        return QPointF(box.left() + x * box.width(), box.top() + y * box.height());
    };
    if (state & QStyle::State_NoChange) {
        painter.drawLine(at(0.25, 0.5), at(0.75, 0.5));
        return;
    }
    QPainterPath tick(at(0.22, 0.52));
    tick.lineTo(at(0.42, 0.72));
    tick.lineTo(at(0.78, 0.3));
    painter.drawPath(tick);
}

} // namespace

void IndicatorStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                   QPainter* painter, const QWidget* widget) const {
    const bool radio = element == PE_IndicatorRadioButton;
    if ((!radio && element != PE_IndicatorCheckBox) || option == nullptr || painter == nullptr) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    const QPalette::ColorGroup group =
        (option->state & State_Enabled) ? QPalette::Active : QPalette::Disabled;
    const QPalette& palette = option->palette;
    const qreal rim =
        std::max<qreal>(1.0, std::min(option->rect.width(), option->rect.height()) * kRimShare);
    const QRectF box = indicatorSquare(option->rect, rim);
    const QColor mark = markColour(palette, group);
    const bool checked = (option->state & (State_On | State_NoChange)) != 0;

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(palette.color(group, QPalette::Text), rim));
    painter->setBrush(palette.color(group, QPalette::Base));
    if (radio) {
        painter->drawEllipse(box);
        if (checked) {
            painter->setPen(Qt::NoPen);
            painter->setBrush(mark);
            painter->drawEllipse(box.center(), box.width() * 0.25, box.height() * 0.25);
        }
    } else {
        painter->drawRoundedRect(box, rim, rim);
        if (checked) {
            drawCheckMark(*painter, box, option->state, mark, rim);
        }
    }
    painter->restore();
}

} // namespace tabulon
