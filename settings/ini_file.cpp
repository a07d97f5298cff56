/*
 * Turns the bytes of an ini file into an ordered list of sections and entries, and back. Both
 * constructors pass through load(), which checks the encoding and drops a byte order mark, and
 * then parse(). Reads and writes work on that list alone, until UpdateFile() serializes it and
 * replaces the file. What parse() doesn't store (comments, blank lines, repeated sections, lines
 * before the first section) is therefore gone from the file after an update.
 */
#include "ini_file.h"

#include "durable_file.h"
#include "file_reading.h"
#include "text/text_case.h"
#include "text/utf8_check.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <unordered_set>

namespace tabulon {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Blanks and control characters, as the file's lines are trimmed.
bool isTrimmed(char c) {
    // Without the cast, the bytes of non-ASCII letters would be negative where char is signed, and
    // would be trimmed as blanks.
    return static_cast<unsigned char>(c) <= 0x20;
}

std::string_view strip(std::string_view text) {
    while (!text.empty() && isTrimmed(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isTrimmed(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// Serves both the reading and the writing side.
template <typename Sections>
auto findIn(Sections& sections, std::string_view name) -> decltype(&sections.front()) {
    // The result points into the vector, so it holds only until a section is added.
    for (auto& section : sections) {
        if (equalsIgnoringAsciiCase(section.name, name)) {
            return &section;
        }
    }
    return nullptr;
}

} // namespace

IniFile::IniFile(std::string path) : m_path(std::move(path)) {
    // A missing file leaves no sections, and UpdateFile() can still create it later.
    if (const auto bytes = readWholeFile(m_path)) {
        load(*bytes);
    }
}

IniFile::IniFile(std::string path, std::string_view bytes) : m_path(std::move(path)) {
    load(bytes);
}

void IniFile::load(std::string_view bytes) {
    // Checked before the byte order mark is dropped, so that the reported position counts from the
    // start of the file.
    if (const auto bad = firstInvalidUtf8(bytes)) {
        throw MarkedError(MarkedText::pattern(
            TABULON_TR("tabulon", "The file \"%1\" is not valid UTF-8 text (byte %2)"),
            {m_path, std::to_string(*bad)}));
    }
    if (bytes.starts_with(kByteOrderMark)) {
        bytes.remove_prefix(kByteOrderMark.size());
    }
    parse(bytes);
}

void IniFile::parse(std::string_view text) {
    std::unordered_set<std::string> seen;
    Section* current = nullptr;
    // Lines before the first section, and those of a repeated one, belong nowhere.
    bool skipping = true;
    while (!text.empty()) {
        // Either character ends a line, so "\r\n" gives one more, empty line, which is skipped
        // below. Without a line end the rest of the text is the last line.
        const auto end = text.find_first_of("\r\n");
        const auto line = strip(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);

        if (line.empty() || line.front() == ';') {
            continue;
        }
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
            const auto name = strip(line.substr(1, line.size() - 2));
            // Names are compared in lower case: after "[Main]", a later "[MAIN]" is skipped with
            // all its lines, not merged.
            skipping = !seen.insert(lowerAsciiCase(name)).second;
            if (!skipping) {
                // Adding may move the sections in memory, but the pointer is renewed in the same
                // step and so never goes stale.
                current = &m_sections.emplace_back(Section{std::string(name), {}});
            }
            continue;
        }
        if (skipping) {
            continue;
        }
        const auto equals = line.find('=');
        if (equals == std::string_view::npos) {
            // Kept without a value, so that serialize() writes the line back without adding "=".
            current->entries.push_back(Entry{std::string(line), {}, false});
        } else {
            // Only the first "=" divides: "a = b=c" gives the key "a" and the value "b=c".
            current->entries.push_back(Entry{std::string(strip(line.substr(0, equals))),
                                             std::string(strip(line.substr(equals + 1))), true});
        }
    }
}

const IniFile::Section* IniFile::findSection(std::string_view name) const {
    return findIn(m_sections, name);
}

std::string IniFile::ReadString(std::string_view section, std::string_view key,
                                std::string_view defaultValue) const {
    if (const auto* found = findSection(section)) {
        for (const auto& entry : found->entries) {
            // The first of several equal keys decides, as it does in WriteString().
            if (equalsIgnoringAsciiCase(entry.key, key)) {
                return entry.hasValue ? entry.value : std::string(defaultValue);
            }
        }
    }
    return std::string(defaultValue);
}

void IniFile::checkStorable(std::string_view value) {
    if (value.find_first_of("\r\n") != std::string_view::npos) {
        throw MarkedError<std::invalid_argument>(MarkedText::pattern(
            TABULON_TR("tabulon", "A setting's value cannot hold a line break")));
    }
}

void IniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
    // Comes before the lookup, as a section added below would otherwise remain after the throw.
    checkStorable(value);
    auto* found = findIn(m_sections, section);
    if (found == nullptr) {
        found = &m_sections.emplace_back(Section{std::string(section), {}});
    }
    for (auto& entry : found->entries) {
        if (equalsIgnoringAsciiCase(entry.key, key)) {
            entry.value = value;
            entry.hasValue = true;
            return;
        }
    }
    found->entries.push_back(Entry{std::string(key), std::string(value), true});
}

void IniFile::EraseKey(std::string_view section, std::string_view key) {
    if (auto* found = findIn(m_sections, section)) {
        // Removes all entries of that name; if only the first went, a later duplicate would come
        // to light as the value.
        std::erase_if(found->entries, [key](const Entry& entry) {
            return equalsIgnoringAsciiCase(entry.key, key);
        });
    }
}

std::string IniFile::serialize() const {
    std::string bytes(kByteOrderMark);
    for (const auto& section : m_sections) {
        bytes += '[';
        bytes += section.name;
        bytes += "]\r\n";
        for (const auto& entry : section.entries) {
            bytes += entry.key;
            if (entry.hasValue) {
                bytes += '=';
                bytes += entry.value;
            }
            bytes += "\r\n";
        }
        // The blank line only separates sections; parse() skips it, so repeated updates don't pile
        // up blank lines.
        bytes += "\r\n";
    }
    return bytes;
}

void IniFile::UpdateFile() const {
    replaceFileDurably(m_path, serialize());
}

} // namespace tabulon
