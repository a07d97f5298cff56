#include "qt_messages.h"

#include "language/qt_translations.h"
#include "text/display_text.h"
#include "text/translatable.h"

#include <QApplication>
#include <QEventLoop>
#include <QLabel>
#include <QMessageBox>
#include <QThread>
#include <condition_variable>
#include <mutex>
#include <utility>

namespace tabulon {

namespace {

// Texts may come from outside (a server, a file name): never let them become markup. Message
// texts break lines with a single carriage return.
void setPlainText(QMessageBox& box, const QString& text) {
    box.setTextFormat(Qt::PlainText);
    box.setText(QString::fromStdString(clippedForDisplay(text.toStdString(), kMessageDisplayBytes))
                    .replace(QLatin1Char('\r'), QLatin1Char('\n')));
}

// The program's own texts come marked for translation; one with parts from outside finds none
// and stays as it is.
QString translated(const std::string& text) {
    return QCoreApplication::translate(kLogicTextContext, text.c_str());
}

// The icon says what kind of message the box brings; a screen reader reads it as that word.
void nameIcon(QMessageBox& box) {
    QString kind;
    switch (box.icon()) {
    case QMessageBox::Critical:
        kind = translated(TABULON_TR("tabulon", "Error"));
        break;
    case QMessageBox::Information:
        kind = translated(TABULON_TR("tabulon", "Information"));
        break;
    case QMessageBox::Warning:
        kind = translated(TABULON_TR("tabulon", "Warning"));
        break;
    case QMessageBox::Question:
        kind = translated(TABULON_TR("tabulon", "Question"));
        break;
    case QMessageBox::NoIcon:
        return;
    }
    for (QLabel* label : box.findChildren<QLabel*>()) {
        if (!label->pixmap().isNull()) {
            label->setAccessibleName(kind);
        }
    }
}

int show(QMessageBox::Icon icon, const QString& caption, const std::string& text,
         QMessageBox::StandardButtons buttons = QMessageBox::Ok) {
    QMessageBox box(icon, caption, QString(), buttons, QApplication::activeWindow());
    setPlainText(box, translated(text));
    nameIcon(box);
    return box.exec();
}

// A warning box that blocks no window and deletes itself when closed.
QMessageBox* showNonModalWarning(const std::string& caption, const std::string& text) {
    auto* box =
        new QMessageBox(QMessageBox::Warning, translated(caption), QString(), QMessageBox::Ok);
    setPlainText(*box, QString::fromStdString(text));
    nameIcon(*box);
    box->setWindowModality(Qt::NonModal);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // Closing the main window still ends the program while the box is up.
    box->setAttribute(Qt::WA_QuitOnClose, false);
    box->show();
    // The service's message comes while the user works: bring it to the front.
    box->raise();
    box->activateWindow();
    return box;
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

// What the waits of other threads share with the GUI thread, which may outlive this object.
struct QtMessages::Waits {
    std::mutex mutex;
    std::condition_variable changed;
    // The application's event loop has ended.
    bool ended = false;
};

QtMessages::QtMessages(QString applicationTitle)
    : m_title(std::move(applicationTitle)), m_waits(std::make_shared<Waits>()) {
    if (QCoreApplication* app = QCoreApplication::instance()) {
        QObject::connect(app, &QCoreApplication::aboutToQuit, &m_context, [waits = m_waits] {
            const std::lock_guard lock(waits->mutex);
            waits->ended = true;
            waits->changed.notify_all();
        });
    }
}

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
    show(boxIcon(icon), translated(caption), text);
}

bool QtMessages::question(const std::string& caption, const std::string& text) {
    return show(QMessageBox::Question, translated(caption), text,
                QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void QtMessages::warningAndWait(const std::string& caption, const std::string& text) {
    QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr) {
        return;
    }
    if (QThread::currentThread() == app->thread()) {
        QEventLoop loop;
        QObject::connect(showNonModalWarning(caption, text), &QObject::destroyed, &loop,
                         &QEventLoop::quit);
        loop.exec();
        return;
    }
    // Shared with the queued call, which may outlive this frame if the program ends first.
    const std::shared_ptr<Waits> waits = m_waits;
    auto closed = std::make_shared<bool>(false);
    {
        // A box queued now would never be shown.
        const std::lock_guard lock(waits->mutex);
        if (waits->ended) {
            return;
        }
    }
    QMetaObject::invokeMethod(
        app,
        [caption, text, waits, closed] {
            QObject::connect(showNonModalWarning(caption, text), &QObject::destroyed,
                             [waits, closed] {
                                 const std::lock_guard lock(waits->mutex);
                                 *closed = true;
                                 waits->changed.notify_all();
                             });
        },
        Qt::QueuedConnection);
    std::unique_lock lock(waits->mutex);
    waits->changed.wait(lock, [&waits, &closed] { return *closed || waits->ended; });
}

std::string QtMessages::shown(const MarkedText& text) {
    return text.shown(translatedText);
}

} // namespace tabulon
