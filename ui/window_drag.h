#pragma once

#include <QPoint>
#include <Qt>

class QWidget;

namespace tabulon {

// Moves a borderless window with the pointer: a press of any button but the right one starts a
// drag, each move shifts the window by exactly the pointer's movement, any release ends it.
class WindowDrag {
public:
    explicit WindowDrag(QWidget& window) : m_window(window) {}

    // Screen coordinates.
    void press(Qt::MouseButton button, const QPoint& globalPosition);
    void move(const QPoint& globalPosition);
    void release() { m_dragging = false; }

private:
    QWidget& m_window;
    bool m_dragging = false;
    // The pointer's last place during a drag.
    QPoint m_last;
};

} // namespace tabulon
