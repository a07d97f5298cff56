#pragma once

#include "about/about_links.h"
#include "about/matrix_model.h"

#include <string>

namespace tabulon {

class ButtonMenuMemory;
class Messages;

// What the About window works with, made afresh for each opening.
struct AboutParts {
    AboutLinks links;
    MatrixModel matrix;
    // Outlives the window: the Info button's menu rule spans windows.
    ButtonMenuMemory& menuMemory;
    Messages& messages;
    std::string productName;
    std::string versionText;
};

} // namespace tabulon
