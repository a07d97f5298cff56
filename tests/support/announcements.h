#pragma once

#include "ui/announcer.h"

#include <QEvent>
#include <QStringList>
#include <QWidget>

namespace tabulon::test {

// What a window's announcer tells a screen reader: its name each time it shows. (The bridge to
// a screen reader turns the show into its event; offscreen there is no bridge to listen to.)
class Announcements final : public QObject {
public:
    explicit Announcements(Announcer& announcer) : m_announcer(announcer) {
        announcer.installEventFilter(this);
    }
    explicit Announcements(QWidget& window) : Announcements(*window.findChild<Announcer*>()) {}

    QStringList said;

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            said.append(m_announcer.accessibleName());
        }
        return false;
    }

private:
    Announcer& m_announcer;
};

} // namespace tabulon::test
