// ReadVersionData on Linux: the version block in the executable's own ELF section.
#include "elf_section.h"
#include "version_data.h"

#include <string_view>

namespace tabulon {

namespace {

constexpr std::string_view kSectionName = ".tabulon_version";
// The largest version information the format allows: its length is a 16-bit number.
constexpr std::size_t kMaxBlockSize = 0xffff;

} // namespace

void ReadVersionData(const std::string& path, TEXEVersionData& record, FileVersionNumbers* fixed) {
    readVersionBlockData(readElfSection(path, kSectionName, kMaxBlockSize), path, record, fixed);
}

} // namespace tabulon
