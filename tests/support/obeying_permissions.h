#pragma once

#include <functional>
#include <string>

namespace tabulon::test {

// Runs `body` in a child process that gives up the capabilities which let root read and write
// past a file's permission bits, so that a refused open can be shown even when the tests run as
// root. Returns what `body` returned, or what went wrong ("threw: ...", "could not ...").
std::string inChildObeyingPermissions(const std::function<std::string()>& body);

} // namespace tabulon::test
