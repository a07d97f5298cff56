#pragma once

#include "text/marked_text.h"

#include <string>

namespace tabulon {

enum class MessageIcon { Error, Information, Warning };

// Message boxes. Texts are shown as plain text, never as markup; a carriage return breaks a line.
class Messages {
public:
    virtual ~Messages() = default;
    // Boxes with a single OK button, captioned with the application title.
    virtual void error(const std::string& text) = 0;
    virtual void information(const std::string& text) = 0;
    virtual void warning(const std::string& text) = 0;
    // A box with a single OK button and a caption of its own.
    virtual void titled(MessageIcon icon, const std::string& caption, const std::string& text) = 0;
    // A question with Yes and No; true when the user chose Yes.
    virtual bool question(const std::string& caption, const std::string& text) = 0;
    // Callable from any thread: shows a non-modal warning box with its own caption, so every
    // window stays usable, and returns once the user closed it.
    virtual void warningAndWait(const std::string& caption, const std::string& text) = 0;
    // A marked text in the language the boxes speak.
    virtual std::string shown(const MarkedText& text) { return text.english(); }
};

} // namespace tabulon
