/*
 * Fills a version record from an executable's version section. The section bytes are read, parsed
 * into a block, and searched for each known entry under the key of the first translation. Nothing
 * is written to the caller's record or fixed version until all checks have passed, so a failure
 * leaves both untouched.
 */
#include "version_data.h"

#include "elf_section.h"
#include "file_failure.h"
#include "text/text_case.h"
#include "version_block.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <system_error>

namespace tabulon {

namespace {

constexpr std::string_view kSectionName = ".tabulon_version";
// The largest version information the format allows: its length is a 16-bit number.
constexpr std::size_t kMaxBlockSize = 0xffff;

// Pairs an entry name with the record member it fills, so that one loop serves all the fields.
struct FieldEntry {
    std::string_view name;
    std::string TEXEVersionData::*field;
};

constexpr std::array<FieldEntry, 12> kFields{{
    {"CompanyName", &TEXEVersionData::CompanyName},
    {"FileDescription", &TEXEVersionData::FileDescription},
    {"FileVersion", &TEXEVersionData::FileVersion},
    {"InternalName", &TEXEVersionData::InternalName},
    {"LegalCopyright", &TEXEVersionData::LegalCopyright},
    {"LegalTrademarks", &TEXEVersionData::LegalTrademarks},
    {"OriginalFileName", &TEXEVersionData::OriginalFileName},
    {"ProductName", &TEXEVersionData::ProductName},
    {"ProductVersion", &TEXEVersionData::ProductVersion},
    {"Comments", &TEXEVersionData::Comments},
    {"PrivateBuild", &TEXEVersionData::PrivateBuild},
    {"SpecialBuild", &TEXEVersionData::SpecialBuild},
}};

// With duplicates the first entry wins. The pointer refers into `block` and is valid only while
// that lives; null means no such entry.
const VersionString* findString(const VersionBlock& block, std::string_view key,
                                std::string_view name) {
    for (const VersionString& entry : block.strings) {
        // Keys and entry names are looked up without regard to the case of A to Z.
        if (equalsIgnoringAsciiCase(entry.key, key) && equalsIgnoringAsciiCase(entry.name, name)) {
            return &entry;
        }
    }
    return nullptr;
}

} // namespace

void ReadVersionData(const std::string& path, TEXEVersionData& record, FileVersionNumbers* fixed) {
    readVersionBlockData(readElfSection(path, kSectionName, kMaxBlockSize), path, record, fixed);
}

void readVersionBlockData(std::string_view blockBytes, const std::string& source,
                          TEXEVersionData& record, FileVersionNumbers* fixed) {
    // A file without the section arrives here as empty bytes, and so is reported as having no data
    // rather than as malformed.
    if (blockBytes.empty()) {
        failOnFile(ENODATA, source);
    }
    const auto parsed = parseVersionBlock(blockBytes);
    if (!parsed) {
        failOnFile(EBADMSG, source);
    }
    const VersionBlock& block = *parsed;
    if (block.translations.empty() || (fixed != nullptr && !block.fixed)) {
        failOnFile(ENODATA, source);
    }
    const VersionTranslation& first = block.translations.front();
    // Eight hex digits and the closing zero. Language 0x0409 with code page 0x04b0 gives
    // "040904b0"; the precision of 4 keeps the leading zeros.
    char key[9];
    std::snprintf(key, sizeof key, "%.4x%.4x", unsigned{first.language}, unsigned{first.codePage});

    // Working on a copy keeps the record whole if a string assignment throws, and carries over
    // fields the block lacks. An entry that is present but empty does overwrite.
    TEXEVersionData filled = record;
    for (const FieldEntry& field : kFields) {
        if (const VersionString* entry = findString(block, key, field.name)) {
            filled.*field.field = entry->value;
        }
    }
    record = std::move(filled);
    if (fixed != nullptr) {
        *fixed = *block.fixed;
    }
}

} // namespace tabulon
