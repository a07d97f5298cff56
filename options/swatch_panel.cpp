/*
 * Paints a clickable colour panel and announces it to screen readers as a button. A left click and
 * the accessible press action both end in clicked(), so a listener handles them alike.
 */
#include "swatch_panel.h"

#include "ui/accessible_factory.h"

#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QPainter>

namespace tabulon {

namespace {

// A screen reader meets the swatch as the button it is, and presses it as a click does.
class SwatchAccessible final : public QAccessibleWidget {
public:
    explicit SwatchAccessible(SwatchPanel* swatch)
        : QAccessibleWidget(swatch, QAccessible::Button) {}

    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& actionName) override {
        if (actionName == pressAction()) {
            // The cast holds because the constructor takes nothing but a SwatchPanel.
            emit static_cast<SwatchPanel*>(widget())->clicked();
        } else {
            QAccessibleWidget::doAction(actionName);
        }
    }
};

} // namespace

SwatchPanel::SwatchPanel(QWidget* parent) : QWidget(parent) {
    installAccessibleFactory<SwatchPanel, SwatchAccessible>();
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
}

void SwatchPanel::setColour(const QColor& colour) {
    m_colour = colour;
    update();
}

void SwatchPanel::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), m_colour);
    painter.setPen(palette().color(QPalette::Mid));
    // A one-pixel outline reaches one pixel past the rectangle's width and height, so a 20 by 20
    // panel needs 19 by 19 to keep its right and bottom edges visible.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void SwatchPanel::mouseReleaseEvent(QMouseEvent* event) {
    // Qt sends the release to the pressed widget even when the pointer has left it, so dragging
    // off the panel cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit clicked();
    }
}

} // namespace tabulon
