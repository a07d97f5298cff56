#pragma once

#include <string>

namespace tabulon {

// Creates the program's named system-wide object ("<company>_<product>") and keeps it open until
// the process ends. Whether it already existed is never asked, so a second copy runs normally.
void createInstanceMutex(const std::string& name);

} // namespace tabulon
