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

private:
    QString m_title;
};

} // namespace tabulon
