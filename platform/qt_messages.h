#pragma once

#include "messages.h"

#include <QString>
#include <utility>

namespace tabulon {

// Message boxes captioned with the application title, plain text only.
class QtMessages final : public Messages {
public:
    explicit QtMessages(QString applicationTitle) : m_title(std::move(applicationTitle)) {}

    void error(const std::string& text) override;
    void information(const std::string& text) override;
    void warning(const std::string& text) override;
    void titled(MessageIcon icon, const std::string& caption, const std::string& text) override;
    bool question(const std::string& caption, const std::string& text) override;
    // The box lives on the GUI thread: another thread queues it there and waits; the GUI
    // thread itself waits in a local event loop.
    void warningAndWait(const std::string& caption, const std::string& text) override;

private:
    QString m_title;
};

} // namespace tabulon
