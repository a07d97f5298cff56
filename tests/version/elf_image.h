#pragma once

#include <cstdint>
#include <string>

namespace tabulon::test {

// A minimal ELF file made in memory: the null section, one named section and the section-name
// table, in that order. Its fields can be overwritten to make malformed files.
class ElfImage {
public:
    enum class Class { Elf32, Elf64 };
    enum class ByteOrder { Little, Big };
    enum class HeaderField { SectionTableOffset, SectionEntrySize, SectionCount, NamesIndex };
    enum class SectionField { Name, Type, Offset, Size, Link };
    static constexpr int kNullSection = 0;
    static constexpr int kContentSection = 1;
    static constexpr int kNamesSection = 2;

    ElfImage(Class elfClass, ByteOrder byteOrder, const std::string& sectionName,
             const std::string& content);

    void setHeader(HeaderField field, std::uint64_t value);
    void setSection(int index, SectionField field, std::uint64_t value);
    // The file's byte at `offset`, for damaging the identification bytes.
    void setByte(std::size_t offset, unsigned char value) { m_bytes.at(offset) = char(value); }

    const std::string& bytes() const { return m_bytes; }

private:
    void put(std::size_t offset, std::size_t width, std::uint64_t value);
    std::size_t sectionFieldOffset(int index, SectionField field) const;

    bool m_is64;
    bool m_little;
    std::size_t m_tableOffset = 0;
    std::string m_bytes;
};

} // namespace tabulon::test
