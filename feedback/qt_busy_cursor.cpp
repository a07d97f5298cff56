/*
 * Sets and removes a program-wide override cursor; Qt keeps these on a stack, so each show() needs
 * its own restore().
 */
#include "qt_busy_cursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace tabulon {

void QtBusyCursor::show() {
    QGuiApplication::setOverrideCursor(QCursor(Qt::BusyCursor));
}

void QtBusyCursor::restore() {
    QGuiApplication::restoreOverrideCursor();
}

} // namespace tabulon
