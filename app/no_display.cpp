/*
 * Builds the text for a start without a display, choosing the suggested command by whether
 * CMakeCache.txt lies in the program's folder.
 */
#include "no_display.h"

#include <sys/stat.h>

namespace tabulon {

std::string noDisplayMessage(const std::string& programFolder) {
    const std::string missing = "Tabulon needs a graphical display, and neither DISPLAY nor "
                                "WAYLAND_DISPLAY is set. To start it on a virtual display, run ";
    struct stat info {};
    // Without the test for empty, the path would become /CMakeCache.txt in the root folder.
    if (!programFolder.empty() && ::stat((programFolder + "/CMakeCache.txt").c_str(), &info) == 0) {
        return missing + "`xvfb-run " + programFolder +
               "/tabulon`, or `xvfb-run make run` in the source tree.\n";
    }
    return missing + "`xvfb-run tabulon`.\n";
}

} // namespace tabulon
