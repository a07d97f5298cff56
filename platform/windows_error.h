#pragma once

#include <string>
#include <system_error>

namespace tabulon {

// Windows error codes, with the system's own message text for each.
const std::error_category& windowsErrorCategory();

// The errno that stands closest to a Windows error code (EIO for the unknown ones), for code
// that reports errors as the C library does.
int errnoFromWindowsError(unsigned long error);

// Throws the calling thread's last error as a std::system_error about `what`.
[[noreturn]] void throwLastWindowsError(const std::string& what);

} // namespace tabulon
