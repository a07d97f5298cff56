/*
 * Collects texts and presents them to a screen reader as the name of one widget without size. The
 * first text of a batch queues a flush; later ones only join the list until the event loop runs
 * it.
 */
#include "announcer.h"

#include "ui/accessible_factory.h"

#include <QAccessibleWidget>

namespace tabulon {

namespace {

class NotificationAccessible final : public QAccessibleWidget {
public:
    explicit NotificationAccessible(Announcer* announcer)
        : QAccessibleWidget(announcer, QAccessible::Notification) {}
};

} // namespace

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
    installAccessibleFactory<Announcer, NotificationAccessible>();
    setObjectName(QStringLiteral("Announcer"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
    hide();
}

void Announcer::announce(const QString& text) {
    if (text.isEmpty()) {
        return;
    }
    // An empty list means no flush is waiting; flushing clears it, so the next text queues a new
    // one.
    if (m_pending.isEmpty()) {
        QMetaObject::invokeMethod(this, &Announcer::flush, Qt::QueuedConnection);
    }
    m_pending.append(text);
}

void Announcer::flush() {
    setAccessibleName(m_pending.join(QStringLiteral(". ")));
    m_pending.clear();
    // Showing again is what a screen reader presents; a name change alone it ignores.
    hide();
    show();
}

} // namespace tabulon
