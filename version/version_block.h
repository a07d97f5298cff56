#pragma once

#include "version_data.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tabulon {

struct VersionTranslation {
    std::uint16_t language = 0;
    std::uint16_t codePage = 0;
};

// One string-table entry: the table's key (language and code page as hex digits), the entry's
// name and its value.
struct VersionString {
    std::string key;
    std::string name;
    std::string value;
};

// The version block as the build writes it (see cmake/TabulonVersion.cmake).
struct VersionBlock {
    std::optional<FileVersionNumbers> fixed;
    std::vector<VersionTranslation> translations;
    std::vector<VersionString> strings;
};

// Parses the text of a version block, which ends at its first zero byte or at the end of `text`.
// Empty when the text does not follow the block's format.
std::optional<VersionBlock> parseVersionBlock(std::string_view text);

} // namespace tabulon
