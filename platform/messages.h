#pragma once

#include <string>

namespace tabulon {

// Message boxes with a single OK button. Texts are shown as plain text, never as markup.
class Messages {
public:
    virtual ~Messages() = default;
    virtual void error(const std::string& text) = 0;
    virtual void information(const std::string& text) = 0;
    virtual void warning(const std::string& text) = 0;
};

} // namespace tabulon
