/*
 * Finds one named section in an ELF file and returns its bytes. The identification bytes select a
 * field layout and a byte order, the file header then leads to the section header table, and that
 * table leads to the section names, which are compared in order until one matches. File contents
 * are fetched through one bounds-checked read, so a stated offset or size that leaves the file
 * ends in an exception. An absent section is not an error and gives an empty string.
 */
#include "elf_section.h"

#include "file_failure.h"

#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace tabulon {

namespace {

constexpr std::size_t kIdentSize = 16;
constexpr unsigned char kClass32 = 1;
constexpr unsigned char kClass64 = 2;
constexpr unsigned char kLittleEndian = 1;
constexpr unsigned char kBigEndian = 2;
// A section of this type occupies no bytes in the file, so its stated offset and size must not be
// used for a read.
constexpr std::uint32_t kSectionNoBits = 8;
// e_shstrndx value saying the real index sits in the first section header's sh_link.
constexpr std::uint64_t kExtendedIndex = 0xffff;

// Where the fields we need sit in the headers of one ELF class.
struct Layout {
    // Members up to shstrndx, apart from the size, are byte offsets in the file header; those from
    // shName to shLink are offsets within one section header.
    std::size_t headerSize;
    std::size_t shoff;
    std::size_t shentsize;
    std::size_t shnum;
    std::size_t shstrndx;
    std::size_t sectionHeaderSize;
    std::size_t shName;
    std::size_t shType;
    std::size_t shOffset;
    std::size_t shSize;
    std::size_t shLink;
    std::size_t wordSize;
};

// Values follow the member order of Layout, so reordering the members silently breaks both. The
// size field, for example, sits at byte 20 of a 32-bit section header and at byte 32 of a 64-bit
// one.
constexpr Layout kLayout32{52, 0x20, 0x2e, 0x30, 0x32, 40, 0, 4, 16, 20, 24, 4};
constexpr Layout kLayout64{64, 0x28, 0x3a, 0x3c, 0x3e, 64, 0, 4, 24, 32, 40, 8};

struct SectionHeader {
    std::uint64_t name;
    std::uint64_t type;
    std::uint64_t offset;
    std::uint64_t size;
    std::uint64_t link;
};

// Closes the descriptor it holds, also when the constructor of its owner throws.
class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor() {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    // A copy would close the same descriptor a second time.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int fd() const { return m_fd; }

private:
    int m_fd;
};

// Holds the open file and the size taken at opening, against which every later read is checked.
class ElfFile {
public:
    explicit ElfFile(const std::string& path)
        : m_path(path), m_file(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {
        // m_file is already constructed here, so a throw from any check below still closes the
        // descriptor.
        if (m_file.fd() < 0) {
            failOnFile(errno, path);
        }
        struct stat status {};
        if (::fstat(m_file.fd(), &status) != 0) {
            failOnFile(errno, path);
        }
        // Only a regular file's size says where its contents end.
        if (!S_ISREG(status.st_mode)) {
            // Opening a directory for reading succeeds, so it is turned away here with its own
            // code.
            failOnFile(S_ISDIR(status.st_mode) ? EISDIR : ENOEXEC, path);
        }
        m_size = static_cast<std::uint64_t>(status.st_size);
    }

    // `length` bytes at `offset`; a range outside the file means the file is malformed.
    std::string read(std::uint64_t offset, std::uint64_t length) const {
        // Subtracting after the first test cannot wrap, whereas offset + length could. With a size
        // of 100, an offset of 90 and a length of 20, 20 > 10 fails.
        if (offset > m_size || length > m_size - offset) {
            failOnFile(ENOEXEC, m_path);
        }
        std::string bytes(static_cast<std::size_t>(length), '\0');
        std::size_t done = 0;
        // pread may deliver fewer bytes than asked or be interrupted by a signal, so it is
        // repeated from where it stopped.
        while (done < bytes.size()) {
            const ssize_t got = ::pread(m_file.fd(), bytes.data() + done, bytes.size() - done,
                                        static_cast<off_t>(offset + done));
            if (got < 0 && errno == EINTR) {
                continue;
            }
            if (got < 0) {
                failOnFile(errno, m_path);
            }
            if (got == 0) {
                // The file became shorter than it was a moment ago.
                failOnFile(EIO, m_path);
            }
            done += static_cast<std::size_t>(got);
        }
        return bytes;
    }

private:
    std::string m_path;
    Descriptor m_file;
    std::uint64_t m_size = 0;
};

class FieldReader {
public:
    FieldReader(bool littleEndian, std::size_t wordSize)
        : m_littleEndian(littleEndian), m_wordSize(wordSize) {}

    // Gathers the bytes from most to least significant, whatever the host's own order.
    // Little-endian bytes 34 12 are visited as 12, 34 and give 0x1234. There is no bounds check:
    // the caller must pass enough bytes.
    std::uint64_t unsignedAt(std::string_view bytes, std::size_t offset, std::size_t width) const {
        std::uint64_t value = 0;
        for (std::size_t i = 0; i < width; ++i) {
            const std::size_t at = m_littleEndian ? offset + width - 1 - i : offset + i;
            value = (value << 8) | static_cast<unsigned char>(bytes[at]);
        }
        return value;
    }
    std::uint64_t half(std::string_view bytes, std::size_t offset) const {
        return unsignedAt(bytes, offset, 2);
    }
    std::uint64_t word(std::string_view bytes, std::size_t offset) const {
        return unsignedAt(bytes, offset, 4);
    }
    // An address, offset or size: 4 bytes in ELF32, 8 in ELF64.
    std::uint64_t natural(std::string_view bytes, std::size_t offset) const {
        return unsignedAt(bytes, offset, m_wordSize);
    }

private:
    bool m_littleEndian;
    std::size_t m_wordSize;
};

// `offset` is where the entry starts in `table`, which may be a lone entry or the whole table. The
// result holds plain numbers, so `table` need not outlive the call.
SectionHeader sectionHeaderAt(std::string_view table, std::size_t offset, const Layout& layout,
                              const FieldReader& fields) {
    return SectionHeader{
        fields.word(table, offset + layout.shName),
        fields.word(table, offset + layout.shType),
        fields.natural(table, offset + layout.shOffset),
        fields.natural(table, offset + layout.shSize),
        fields.word(table, offset + layout.shLink),
    };
}

// The zero-terminated name at `offset` of the section-name table.
std::string_view sectionName(std::string_view names, std::uint64_t offset,
                             const std::string& path) {
    // An empty name table fails here for any offset.
    if (offset >= names.size()) {
        failOnFile(ENOEXEC, path);
    }
    const std::size_t end = names.find('\0', static_cast<std::size_t>(offset));
    if (end == std::string_view::npos) {
        failOnFile(ENOEXEC, path);
    }
    return names.substr(static_cast<std::size_t>(offset), end - static_cast<std::size_t>(offset));
}

} // namespace

std::string readElfSection(const std::string& path, std::string_view name, std::size_t maxSize) {
    const ElfFile file(path);
    const std::string ident = file.read(0, kIdentSize);
    const bool elfMagic = ident.compare(0, 4, "\177ELF") == 0;
    const auto elfClass = static_cast<unsigned char>(ident[4]);
    const auto byteOrder = static_cast<unsigned char>(ident[5]);
    // Class and byte order must be known before any other header field can be located or decoded;
    // byte 6 is the identification's version, and only 1 is accepted.
    if (!elfMagic || (elfClass != kClass32 && elfClass != kClass64) ||
        (byteOrder != kLittleEndian && byteOrder != kBigEndian) || ident[6] != 1) {
        failOnFile(ENOEXEC, path);
    }
    const Layout& layout = elfClass == kClass64 ? kLayout64 : kLayout32;
    const FieldReader fields(byteOrder == kLittleEndian, layout.wordSize);

    const std::string header = file.read(0, layout.headerSize);
    const std::uint64_t tableOffset = fields.natural(header, layout.shoff);
    const std::uint64_t entrySize = fields.half(header, layout.shentsize);
    std::uint64_t count = fields.half(header, layout.shnum);
    std::uint64_t namesIndex = fields.half(header, layout.shstrndx);
    // Offset 0 means the file has no section header table. This comes before the entry size test
    // because such a file may state an entry size of 0.
    if (tableOffset == 0) {
        return {};
    }
    // Larger entries are accepted, since entrySize is used as the stride. Passing this test also
    // makes it nonzero for the division below.
    if (entrySize < layout.sectionHeaderSize) {
        failOnFile(ENOEXEC, path);
    }

    // Files with very many sections keep the count and the name-table index in the first entry.
    const SectionHeader first =
        sectionHeaderAt(file.read(tableOffset, entrySize), 0, layout, fields);
    if (count == 0) {
        count = first.size;
    }
    if (namesIndex == kExtendedIndex) {
        namesIndex = first.link;
    }
    if (count == 0 || namesIndex == 0) {
        return {};
    }
    // The second test keeps count * entrySize from wrapping to a small number that would pass the
    // read's range check and leave later entries outside the table.
    if (namesIndex >= count || count > UINT64_MAX / entrySize) {
        failOnFile(ENOEXEC, path);
    }
    const std::string table = file.read(tableOffset, count * entrySize);
    const auto headerAt = [&](std::uint64_t index) {
        return sectionHeaderAt(table, static_cast<std::size_t>(index * entrySize), layout, fields);
    };

    const SectionHeader namesSection = headerAt(namesIndex);
    const std::string names = file.read(namesSection.offset, namesSection.size);
    // Entry 0 is reserved and describes no section. The first match wins, and a malformed name in
    // an entry before it fails the whole call.
    for (std::uint64_t index = 1; index < count; ++index) {
        const SectionHeader section = headerAt(index);
        if (sectionName(names, section.name, path) != name) {
            continue;
        }
        if (section.type == kSectionNoBits) {
            return {};
        }
        // Checked before reading, so an oversized section is never loaded into memory.
        if (section.size > maxSize) {
            failOnFile(EFBIG, path);
        }
        return file.read(section.offset, section.size);
    }
    return {};
}

} // namespace tabulon
