#include "qt_messages.h"

#include <QApplication>
#include <QMessageBox>

namespace tabulon {

namespace {

void show(QMessageBox::Icon icon, const QString& title, const std::string& text) {
    QMessageBox box(icon, title, QString(), QMessageBox::Ok, QApplication::activeWindow());
    // Texts may come from outside (a server, a file name): never let them become markup.
    box.setTextFormat(Qt::PlainText);
    // Message texts break lines with a single carriage return.
    box.setText(QString::fromStdString(text).replace(QLatin1Char('\r'), QLatin1Char('\n')));
    box.exec();
}

} // namespace

void QtMessages::error(const std::string& text) {
    show(QMessageBox::Critical, m_title, text);
}

void QtMessages::information(const std::string& text) {
    show(QMessageBox::Information, m_title, text);
}

void QtMessages::warning(const std::string& text) {
    show(QMessageBox::Warning, m_title, text);
}

} // namespace tabulon
