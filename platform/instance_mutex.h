#pragma once

namespace tabulon {

// Creates the program's named system-wide object and keeps it open until the process ends.
// Whether it already existed is never asked, so a second copy runs normally.
void createInstanceMutex();

} // namespace tabulon
