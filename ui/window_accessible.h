#pragma once

#include <QAccessibleWidget>
#include <QWidget>

namespace tabulon {

// A top-level window made from a plain QWidget reads to a screen reader as a window, as a dialog
// does; Qt would present it as a filler, which screen readers do not announce as a window.
class WindowAccessible final : public QAccessibleWidget {
public:
    explicit WindowAccessible(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}
};

} // namespace tabulon
