/*
 * Builds a small ELF file byte by byte: file header, section content, name table and, at the end,
 * a section table of three entries. The constructor works out the layout, fills the buffer with
 * zeros and then writes the fields through put, which takes care of width and byte order. The
 * setters can be used again later to give a field a value that contradicts the layout; they don't
 * check it against the file.
 */
#include "elf_image.h"

#include <stdexcept>

namespace tabulon::test {

namespace {

// The section types SHT_PROGBITS and SHT_STRTAB of the ELF format.
constexpr std::uint64_t kProgramBits = 1;
constexpr std::uint64_t kStringTable = 3;

} // namespace

ElfImage::ElfImage(Class elfClass, ByteOrder byteOrder, const std::string& sectionName,
                   const std::string& content)
    : m_is64(elfClass == Class::Elf64), m_little(byteOrder == ByteOrder::Little) {
    const std::size_t headerSize = m_is64 ? 64 : 52;
    const std::size_t entrySize = m_is64 ? 64 : 40;
    // The zero byte in front makes offset 0 the empty name, as ELF requires. The section's own
    // name thus starts at 1 and ".shstrtab" after it and its zero: for the 16 characters of
    // ".tabulon_version" that is 18.
    const std::string names = std::string(1, '\0') + sectionName + '\0' + ".shstrtab" + '\0';
    const std::size_t contentOffset = headerSize;
    const std::size_t namesOffset = contentOffset + content.size();
    // Rounds up to a multiple of 8 to align the table: a 64-byte header, 10 bytes of content and
    // 28 of names end at 102, so the table starts at 104.
    m_tableOffset = (namesOffset + names.size() + 7) / 8 * 8;

    // The zeros also make the null section's entry, which gets no fields of its own here.
    m_bytes.assign(m_tableOffset + 3 * entrySize, '\0');
    m_bytes.replace(contentOffset, content.size(), content);
    m_bytes.replace(namesOffset, names.size(), names);

    m_bytes.replace(0, 4, "\177ELF");
    m_bytes[4] = m_is64 ? 2 : 1;
    m_bytes[5] = m_little ? 1 : 2;
    m_bytes[6] = 1;
    put(16, 2, 3);                            // e_type: shared object
    put(18, 2, m_is64 ? 0x3e : 0x03);         // e_machine
    put(20, 4, 1);                            // e_version
    put(m_is64 ? 0x34 : 0x28, 2, headerSize); // e_ehsize
    setHeader(HeaderField::SectionTableOffset, m_tableOffset);
    setHeader(HeaderField::SectionEntrySize, entrySize);
    setHeader(HeaderField::SectionCount, 3);
    setHeader(HeaderField::NamesIndex, kNamesSection);

    setSection(kContentSection, SectionField::Name, 1);
    setSection(kContentSection, SectionField::Type, kProgramBits);
    setSection(kContentSection, SectionField::Offset, contentOffset);
    setSection(kContentSection, SectionField::Size, content.size());
    setSection(kNamesSection, SectionField::Name, 1 + sectionName.size() + 1);
    setSection(kNamesSection, SectionField::Type, kStringTable);
    setSection(kNamesSection, SectionField::Offset, namesOffset);
    setSection(kNamesSection, SectionField::Size, names.size());
}

// Each pair of offsets is the field's place in the 64-bit and the 32-bit header. Just the table
// offset changes its width with the class.
void ElfImage::setHeader(HeaderField field, std::uint64_t value) {
    switch (field) {
    case HeaderField::SectionTableOffset:
        put(m_is64 ? 0x28 : 0x20, m_is64 ? 8 : 4, value);
        return;
    case HeaderField::SectionEntrySize:
        put(m_is64 ? 0x3a : 0x2e, 2, value);
        return;
    case HeaderField::SectionCount:
        put(m_is64 ? 0x3c : 0x30, 2, value);
        return;
    case HeaderField::NamesIndex:
        put(m_is64 ? 0x3e : 0x32, 2, value);
        return;
    }
}

void ElfImage::setSection(int index, SectionField field, std::uint64_t value) {
    // Offsets and sizes take 8 bytes in a 64-bit file; name, type and link take 4 in both classes.
    const bool natural = field == SectionField::Offset || field == SectionField::Size;
    put(sectionFieldOffset(index, field), natural && m_is64 ? 8 : 4, value);
}

// Needs m_tableOffset to be set. The fields after the type move because flags and address before
// the offset are 8 bytes wide in a 64-bit entry.
std::size_t ElfImage::sectionFieldOffset(int index, SectionField field) const {
    const std::size_t entry = m_tableOffset + std::size_t(index) * (m_is64 ? 64 : 40);
    switch (field) {
    case SectionField::Name:
        return entry;
    case SectionField::Type:
        return entry + 4;
    case SectionField::Offset:
        return entry + (m_is64 ? 24 : 16);
    case SectionField::Size:
        return entry + (m_is64 ? 32 : 20);
    case SectionField::Link:
        return entry + (m_is64 ? 40 : 24);
    }
    throw std::logic_error("unknown section field");
}

void ElfImage::put(std::size_t offset, std::size_t width, std::uint64_t value) {
    for (std::size_t i = 0; i < width; ++i) {
        // Byte i counts from the least significant, so big-endian files fill the field from its
        // end: 0x3e in two bytes becomes 3e 00 or 00 3e. Bits beyond the width are dropped, and a
        // place outside the buffer throws.
        const std::size_t at = m_little ? offset + i : offset + width - 1 - i;
        m_bytes.at(at) = char((value >> (8 * i)) & 0xff);
    }
}

} // namespace tabulon::test
