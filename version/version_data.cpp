#include "version_data.h"

#include "file_failure.h"
#include "text/text_case.h"
#include "version_block.h"
#include "version_fields.h"

#include <cerrno>
#include <cstdio>
#include <system_error>

namespace tabulon {

namespace {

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

void readVersionBlockData(std::string_view blockBytes, const std::string& source,
                          TEXEVersionData& record, FileVersionNumbers* fixed) {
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
    char key[9];
    std::snprintf(key, sizeof key, "%.4x%.4x", unsigned{first.language}, unsigned{first.codePage});

    TEXEVersionData filled = record;
    for (const VersionField& field : kVersionFields) {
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
