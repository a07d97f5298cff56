#pragma once

#include "text/marked_text.h"

#include <string>

namespace tabulon {

// What reading a settings file whole reports, in the same words on every system; `error` is an
// errno value.
MarkedText readError(const std::string& path, int error);
MarkedError<> notARegularFile(const std::string& path);
MarkedError<> tooLarge(const std::string& path);

} // namespace tabulon
