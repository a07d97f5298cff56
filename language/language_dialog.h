#pragma once

#include <optional>
#include <string>

class QWidget;

namespace tabulon {

// Asks which language the program speaks, the current choice (empty for the system's) selected.
// Gives the code chosen ("en", "de", ...; empty for the system's language), or nothing when the
// learner cancelled.
std::optional<std::string> askLanguage(QWidget* parent, const std::string& current);

} // namespace tabulon
