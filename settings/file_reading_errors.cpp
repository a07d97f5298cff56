/*
 * Words the failures of reading a settings file: two functions return an error ready to throw,
 * while readError() returns bare text, so that its caller picks the exception type.
 */
#include "file_reading_errors.h"

#include <cstring>

namespace tabulon {

MarkedText readError(const std::string& path, int error) {
    return MarkedText::pattern(TABULON_TR("tabulon", "Cannot read file \"%1\". %2"),
                               {path, std::strerror(error)});
}

MarkedError<> notARegularFile(const std::string& path) {
    return MarkedError(MarkedText::pattern(
        TABULON_TR("tabulon", "The file \"%1\" is not a regular file"), {path}));
}

MarkedError<> tooLarge(const std::string& path) {
    // The limit is spelled out here, so it must change together with kMaxSettingsFileSize.
    return MarkedError(
        MarkedText::pattern(TABULON_TR("tabulon", "The file \"%1\" is larger than 1 MiB"), {path}));
}

} // namespace tabulon
