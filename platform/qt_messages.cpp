#include "qt_messages.h"

#include <QApplication>
#include <QMessageBox>

namespace tabulon {

namespace {

int show(QMessageBox::Icon icon, const QString& caption, const std::string& text,
         QMessageBox::StandardButtons buttons = QMessageBox::Ok) {
    QMessageBox box(icon, caption, QString(), buttons, QApplication::activeWindow());
    // Texts may come from outside (a server, a file name): never let them become markup.
    box.setTextFormat(Qt::PlainText);
    // Message texts break lines with a single carriage return.
    box.setText(QString::fromStdString(text).replace(QLatin1Char('\r'), QLatin1Char('\n')));
    return box.exec();
}

QMessageBox::Icon boxIcon(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Error:
        return QMessageBox::Critical;
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Warning:
        break;
    }
    return QMessageBox::Warning;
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

void QtMessages::titled(MessageIcon icon, const std::string& caption, const std::string& text) {
    show(boxIcon(icon), QString::fromStdString(caption), text);
}

bool QtMessages::question(const std::string& caption, const std::string& text) {
    return show(QMessageBox::Question, QString::fromStdString(caption), text,
                QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

} // namespace tabulon
