#pragma once

#include "text/translatable.h"

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace tabulon {

// A text of the program's own with places for parts from outside (a path, a name, the system's
// error text), kept as its marked pattern so that a view can show it in the learner's language.
// A part may itself be such a text; one from outside is shown as it is.
class MarkedText {
public:
    MarkedText() = default;
    // A part from outside.
    MarkedText(std::string outside) : m_outside(std::move(outside)) {}
    MarkedText(const char* outside) : m_outside(outside) {}

    // `pattern` is marked with TABULON_TR; its "%1" to "%9" stand for `parts`.
    static MarkedText pattern(const char* pattern, std::vector<MarkedText> parts = {});

    bool empty() const { return m_pattern == nullptr && m_outside.empty(); }
    std::string english() const;
    std::string shown(const ShownText& shown) const;

private:
    const char* m_pattern = nullptr;
    std::string m_outside;
    std::vector<MarkedText> m_parts;
};

// What an error of the program's own says, as a marked text.
class MarkedReason {
public:
    explicit MarkedReason(MarkedText reason) : m_reason(std::move(reason)) {}
    const MarkedText& reason() const { return m_reason; }
    std::string shown(const ShownText& shown) const { return m_reason.shown(shown); }

private:
    MarkedText m_reason;
};

// An error whose what() is the English text and whose reason() a view shows translated. `Kind`
// is the standard error it is caught as.
template <class Kind = std::runtime_error> class MarkedError : public Kind, public MarkedReason {
public:
    explicit MarkedError(MarkedText reason)
        : Kind(reason.english()), MarkedReason(std::move(reason)) {}
};

// Why an error happened: its marked reason when it has one, else its what() as it is.
MarkedText reasonOf(const std::exception& error);

} // namespace tabulon
