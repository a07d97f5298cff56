/*
 * Formats the current local date anew at each call, in the system locale's short form.
 */
#include "qt_today_date_text.h"

#include <QDate>
#include <QLocale>

namespace tabulon {

std::string QtTodayDateText::today() {
    return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat).toStdString();
}

} // namespace tabulon
