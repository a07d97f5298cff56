#include "swatch_panel.h"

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
            emit static_cast<SwatchPanel*>(widget())->clicked();
        } else {
            QAccessibleWidget::doAction(actionName);
        }
    }
};

QAccessibleInterface* swatchAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String(SwatchPanel::staticMetaObject.className())) {
        return new SwatchAccessible(static_cast<SwatchPanel*>(object));
    }
    return nullptr;
}

} // namespace

SwatchPanel::SwatchPanel(QWidget* parent) : QWidget(parent) {
    [[maybe_unused]] static const bool factoryInstalled = [] {
        QAccessible::installFactory(swatchAccessible);
        return true;
    }();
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
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void SwatchPanel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit clicked();
    }
}

} // namespace tabulon
