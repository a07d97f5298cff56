#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tabulon {

// The twelve text entries of an executable's version block.
struct TEXEVersionData {
    std::string CompanyName;
    std::string FileDescription;
    std::string FileVersion;
    std::string InternalName;
    std::string LegalCopyright;
    std::string LegalTrademarks;
    std::string OriginalFileName;
    std::string ProductName;
    std::string ProductVersion;
    std::string Comments;
    std::string PrivateBuild;
    std::string SpecialBuild;
};

// The fixed file version: major.minor.release.build.
struct FileVersionNumbers {
    std::uint16_t major = 0;
    std::uint16_t minor = 0;
    std::uint16_t release = 0;
    std::uint16_t build = 0;
};

// Fills the fields whose entries the version block of the file at `path` has, using its first
// translation only; other fields keep their values. With `fixed`, the block's fixed file version
// comes out of the same single read. Throws std::system_error (carrying the system's code and
// message) when the file can't be read or has no version block or translation, or no fixed
// version when one was asked for; the record is then left as it was.
void ReadVersionData(const std::string& path, TEXEVersionData& record,
                     FileVersionNumbers* fixed = nullptr);

// The same over the bytes of a version block already read; `source` names them in errors.
void readVersionBlockData(std::string_view blockBytes, const std::string& source,
                          TEXEVersionData& record, FileVersionNumbers* fixed = nullptr);

} // namespace tabulon
