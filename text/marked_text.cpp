/*
 * Builds marked texts and turns them into plain ones, parts first, then the pattern around them.
 */
#include "marked_text.h"

namespace tabulon {

MarkedText MarkedText::pattern(const char* pattern, std::vector<MarkedText> parts) {
    MarkedText text;
    // Only the pointer is kept, so the pattern must outlive the text, as a literal does.
    text.m_pattern = pattern;
    text.m_parts = std::move(parts);
    return text;
}

std::string MarkedText::english() const {
    return shown(untranslated);
}

std::string MarkedText::shown(const ShownText& shown) const {
    if (m_pattern == nullptr) {
        return m_outside;
    }
    std::vector<std::string> parts;
    parts.reserve(m_parts.size());
    for (const MarkedText& part : m_parts) {
        parts.push_back(part.shown(shown));
    }
    // The call goes to the parameter, not to this method.
    return fillIn(shown(m_pattern, -1), parts);
}

MarkedText reasonOf(const std::exception& error) {
    if (const auto* marked = dynamic_cast<const MarkedReason*>(&error)) {
        return marked->reason();
    }
    return error.what();
}

} // namespace tabulon
