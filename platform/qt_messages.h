#pragma once

#include "messages.h"

#include <QObject>
#include <QString>
#include <memory>

namespace tabulon {

// Message boxes captioned with the application title, plain text only.
class QtMessages final : public Messages {
public:
    explicit QtMessages(QString applicationTitle);

    void error(const std::string& text) override;
    void information(const std::string& text) override;
    void warning(const std::string& text) override;
    void titled(MessageIcon icon, const std::string& caption, const std::string& text) override;
    bool question(const std::string& caption, const std::string& text) override;
    // The box lives on the GUI thread: another thread queues it there and waits; the GUI
    // thread itself waits in a local event loop. Once the application's event loop has ended,
    // nobody can answer a box any more: another thread's wait then ends, open box or not, so
    // that the program can wait for its background work at exit.
    void warningAndWait(const std::string& caption, const std::string& text) override;
    std::string shown(const MarkedText& text) override;

private:
    struct Waits;

    QString m_title;
    std::shared_ptr<Waits> m_waits;
    // Receives the application's end while this object lives.
    QObject m_context;
};

} // namespace tabulon
