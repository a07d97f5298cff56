/*
 * Sounds the platform's alert through a static call on Qt's application class.
 */
#include "qt_beeper.h"

#include <QApplication>

namespace tabulon {

void QtBeeper::beep() {
    QApplication::beep();
}

} // namespace tabulon
