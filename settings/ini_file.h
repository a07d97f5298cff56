#pragma once

#include "text/marked_text.h"

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tabulon {

// The most bytes a settings file is read from: the program's own file stays far below it, and
// anything larger (a device, a sparse file) would only fill memory.
inline constexpr std::size_t kMaxSettingsFileSize = std::size_t{1} << 20; // 1 MiB

// The file exists but opening it was refused: it belongs to someone else, who still needs it.
class FileRefused : public MarkedError<> {
public:
    using MarkedError::MarkedError;
};

// Whether opening the file at `path` for reading is refused for want of permission.
bool isReadRefused(const std::string& path);

// An ini file held wholly in memory over a UTF-8 text file. Section and key names compare
// without regard to A-Z letter case; values are plain text. Writes change memory only until
// UpdateFile() replaces the file on disk.
class IniFile {
public:
    // Reads the file; a missing file gives an empty object. Throws FileRefused when it may not be
    // opened, and std::runtime_error when it is not a regular file, is larger than
    // kMaxSettingsFileSize, can't be read or is not valid UTF-8. Never blocks on a FIFO.
    explicit IniFile(std::string path);
    // The same over bytes already read, bound to `path` for UpdateFile().
    IniFile(std::string path, std::string_view bytes);

    const std::string& path() const { return m_path; }

    // The stored value, or the default when the section or key is absent (a key stored without
    // "=" counts as absent).
    std::string ReadString(std::string_view section, std::string_view key,
                           std::string_view defaultValue) const;

    // Throws std::invalid_argument for a value that the file can't hold: a line break would
    // corrupt it.
    static void checkStorable(std::string_view value);

    // Replaces the value in place, or appends the key (and the section, at the end) when new.
    // Throws as checkStorable() does, and then changes nothing.
    void WriteString(std::string_view section, std::string_view key, std::string_view value);

    // Removes the key, if present; the section stays, even when empty.
    void EraseKey(std::string_view section, std::string_view key);

    // Replaces the file on disk with the contents of memory, as replaceFileDurably() does.
    // Throws std::runtime_error when the file is read-only or can't be written.
    void UpdateFile() const;

    // The bytes UpdateFile() writes.
    std::string serialize() const;

private:
    struct Entry {
        std::string key;
        std::string value;
        bool hasValue = true;
    };
    struct Section {
        std::string name;
        std::vector<Entry> entries;
    };

    void load(std::string_view bytes);
    void parse(std::string_view text);
    const Section* findSection(std::string_view name) const;

    std::string m_path;
    std::vector<Section> m_sections;
};

} // namespace tabulon
