/*
 * Passes addresses and files to the desktop as URLs, dropping the result.
 */
#include "qt_shell_opener.h"

#include <QDesktopServices>
#include <QUrl>

namespace tabulon {

void QtShellOpener::open(const std::string& address) {
    QDesktopServices::openUrl(QUrl(QString::fromStdString(address), QUrl::StrictMode));
}

void QtShellOpener::openTextFile(const std::string& path) {
    // fromLocalFile keeps characters such as '#' part of the file name.
    QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
}

} // namespace tabulon
