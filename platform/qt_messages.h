#pragma once

#include "messages.h"

class QWidget;

namespace tabulon {

// Message boxes captioned with the application title, plain text only.
class QtMessages final : public Messages {
public:
    void error(const std::string& text) override;
    void information(const std::string& text) override;
    void warning(const std::string& text) override;
    void titled(MessageIcon icon, const std::string& caption, const std::string& text) override;
    bool question(const std::string& caption, const std::string& text) override;
};

} // namespace tabulon
