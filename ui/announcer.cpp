#include "announcer.h"

#include <QAccessibleWidget>

namespace tabulon {

namespace {

QAccessibleInterface* notificationFor(const QString& className, QObject* object) {
    if (className == QLatin1String(Announcer::staticMetaObject.className()) &&
        object->isWidgetType()) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
    }
    return nullptr;
}

} // namespace

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
    [[maybe_unused]] static const bool factoryInstalled = [] {
        QAccessible::installFactory(notificationFor);
        return true;
    }();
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
