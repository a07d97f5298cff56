#pragma once

#include "main_minimum_size.h"

namespace tabulon {

class TAppForm;

// What the main window's captions need in its fonts and style: the buttons' own captions, the
// widest answer on the answer buttons, the widest question with its answer filled in and the
// wider result word.
CaptionNeeds mainCaptionNeeds(const TAppForm& form);

} // namespace tabulon
