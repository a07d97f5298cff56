#pragma once

#include <QAccessible>
#include <QString>

namespace tabulon {

// Lets a screen reader meet every widget of class Widget through Accessible, an interface of
// the program's own (made from a Widget*), instead of what Qt would guess from its base class.
// The first widget made installs it, once for the run.
template <typename Widget, typename Accessible> void installAccessibleFactory() {
    [[maybe_unused]] static const bool installed = [] {
        QAccessible::installFactory(
            [](const QString& className, QObject* object) -> QAccessibleInterface* {
                if (className == QLatin1String(Widget::staticMetaObject.className())) {
                    return new Accessible(static_cast<Widget*>(object));
                }
                return nullptr;
            });
        return true;
    }();
}

} // namespace tabulon
