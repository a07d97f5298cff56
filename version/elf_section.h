#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tabulon {

// The bytes of the section called `name` in the ELF file at `path` (32 or 64 bit, either byte
// order); empty when the file has no such section or it holds no file data. Every offset and size
// the file states is checked against the file before use.
// Throws std::system_error with `path` in its text: the system's code when the file can't be
// opened or read, ENOEXEC when it is not a well-formed ELF file, EFBIG when the section is larger
// than `maxSize`.
std::string readElfSection(const std::string& path, std::string_view name, std::size_t maxSize);

} // namespace tabulon
