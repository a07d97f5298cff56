#include "database_move.h"

#include "file_names.h"
#include "text/marked_text.h"

#include <array>
#include <cstring>
#include <stdexcept>

namespace tabulon {

bool moveDatabase(const std::string& from, const std::string& to) {
    if (!pathExists(from) || pathExists(to)) {
        return false;
    }
    const std::array<std::string, 2> companions{"-wal", "-shm"};
    const auto move = [&](const std::string& suffix) {
        if (const int error = renameNoReplace(from + suffix, to + suffix); error != 0) {
            // Without the database beside them, the log and the index there are this move's
            // or one cut short: they go back to it.
            for (const std::string& back : companions) {
                if (pathExists(to + back) && !pathExists(from + back)) {
                    renameNoReplace(to + back, from + back);
                }
            }
            throw MarkedError(
                MarkedText::pattern(TABULON_TR("tabulon", "Cannot move \"%1\" to \"%2\": %3"),
                                    {from + suffix, to + suffix, std::strerror(error)}));
        }
    };
    for (const std::string& suffix : companions) {
        // A part missing here was never made, or went ahead in a move cut short.
        if (pathExists(from + suffix)) {
            move(suffix);
        }
    }
    move("");
    return true;
}

} // namespace tabulon
