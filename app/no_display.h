#pragma once

#include <string>

namespace tabulon {

// What a start without a graphical display prints: what is missing, and how to start the
// program on a virtual display. A program in its build folder (CMake's cache beside it) is
// started by its path, or from the source tree with `make run`; an installed one has neither
// and is started by its command.
std::string noDisplayMessage(const std::string& programFolder);

} // namespace tabulon
