#pragma once

#include <QStringList>
#include <QWidget>

namespace tabulon {

// Tells a screen reader of a text that just changed, wherever the keyboard focus is: an object
// of the notification role, without size or focus, that takes the text as its name and shows
// itself anew, which screen readers present as it appears. A label's own change is spoken only
// while the label has the focus, which the practice labels never have. Texts given in one turn
// of the event loop are announced together, in order, so that none is replaced before the
// reader has asked for it.
class Announcer final : public QWidget {
    Q_OBJECT

public:
    explicit Announcer(QWidget* parent);

    void announce(const QString& text);

private:
    void flush();

    QStringList m_pending;
};

} // namespace tabulon
