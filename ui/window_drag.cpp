/*
 * Turns successive pointer positions into window steps while a drag is on.
 */
#include "window_drag.h"

#include <QWidget>

namespace tabulon {

void WindowDrag::press(Qt::MouseButton button, const QPoint& globalPosition) {
    if (button == Qt::RightButton) {
        return;
    }
    m_dragging = true;
    m_last = globalPosition;
}

void WindowDrag::move(const QPoint& globalPosition) {
    if (!m_dragging) {
        return;
    }
    m_window.move(m_window.pos() + globalPosition - m_last);
    // Without this, the next move would add the same step again.
    m_last = globalPosition;
}

} // namespace tabulon
