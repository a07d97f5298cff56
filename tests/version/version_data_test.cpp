/*
 * Checks how version data is read from ELF files: the block is found by its section name, its
 * lines are parsed, and the record and the fixed version are filled. Good input comes from this
 * program, from fixture files and from small images made in memory. Bad input comes from a table
 * of file makers, each paired with the system error it must raise. A failure must leave the record
 * as it was, and a missing entry must leave its own field alone.
 */
#include "elf_image.h"
#include "platform/paths.h"
#include "tests/support/temp_folder.h"
#include "version/version_data.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <system_error>

namespace tabulon {
namespace {

using namespace std::string_literals;
using test::ElfImage;
using test::TempFolder;

// Makes records comparable. Expected arrays must follow this order, in which Comments is the tenth
// field.
std::array<std::string, 12> fieldsOf(const TEXEVersionData& r) {
    return {r.CompanyName,    r.FileDescription, r.FileVersion,      r.InternalName,
            r.LegalCopyright, r.LegalTrademarks, r.OriginalFileName, r.ProductName,
            r.ProductVersion, r.Comments,        r.PrivateBuild,     r.SpecialBuild};
}

TEXEVersionData recordOf(const std::string& text) {
    return {text, text, text, text, text, text, text, text, text, text, text, text};
}

std::string fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The name is fixed, so a second image in the same folder takes the place of the first.
std::string writeImage(const TempFolder& folder, const ElfImage& image) {
    return folder.write("image.so", image.bytes()).string();
}

ElfImage imageWithBlock(const std::string& block) {
    return ElfImage(ElfImage::Class::Elf64, ElfImage::ByteOrder::Little, ".tabulon_version", block);
}

// The two numbers of the TRANSLATION line, joined, form the key of the STRING lines that belong to
// it: 0409 and 04E4 give 040904E4.
const std::string kSmallBlock = "TABULON-VERSION 1\n"
                                "FIXED 7.8.9.10\n"
                                "TRANSLATION 0409 04E4\n"
                                "STRING 040904E4 CompanyName=Small\n";

TEST(VersionData, ThisProgramNamesItsCompanyAndProduct) {
    TEXEVersionData record;
    // Set beforehand to show that a field without an entry in the block keeps its old value.
    record.LegalTrademarks = "kept";
    FileVersionNumbers version;
    // The program that is read is the running test itself, so its executable must carry the
    // version block.
    ReadVersionData(executablePath(), record, &version);

    EXPECT_EQ(record.CompanyName, "BRELLAX");
    EXPECT_EQ(record.ProductName, "Tabulon");
    EXPECT_EQ(record.FileVersion, "3.3.0.0");
    EXPECT_EQ(record.InternalName, "tabulon");
    EXPECT_EQ(record.LegalTrademarks, "kept");
    EXPECT_EQ(version.major, 3);
    EXPECT_EQ(version.minor, 3);
    EXPECT_EQ(version.release, 0);
    EXPECT_EQ(version.build, 0);
}

TEST(VersionData, MissingEntryLeavesItsFieldAndFillsEveryOther) {
    // Every field starts as "before", so the one that still says so afterwards is the one without
    // an entry.
    TEXEVersionData record = recordOf("before");
    ReadVersionData(VERSION_FIXTURE_NO_COMMENTS, record);

    const std::array<std::string, 12> expected = {"Fixture Company",
                                                  "Fixture without comments",
                                                  "1.2.3.4",
                                                  "nocomments",
                                                  "Copyright (C) Fixture",
                                                  "Fixture(TM)",
                                                  "nocomments.so",
                                                  "Fixture Product",
                                                  "1.2",
                                                  "before",
                                                  "private=yes",
                                                  "special"};
    EXPECT_EQ(fieldsOf(record), expected);
}

TEST(VersionData, OnlyTheFirstTranslationIsUsed) {
    TEXEVersionData record;
    ReadVersionData(VERSION_FIXTURE_TWO_TRANSLATIONS, record);

    EXPECT_EQ(record.CompanyName, "Deutsche Firma");
    EXPECT_EQ(record.ProductName, "Deutsches Produkt");
    // Nothing from a later translation may fill this field.
    EXPECT_EQ(record.Comments, "");
}

TEST(VersionData, ReadsEveryElfClassAndByteOrder) {
    for (const auto elfClass : {ElfImage::Class::Elf32, ElfImage::Class::Elf64}) {
        for (const auto order : {ElfImage::ByteOrder::Little, ElfImage::ByteOrder::Big}) {
            SCOPED_TRACE(testing::Message()
                         << "64-bit " << (elfClass == ElfImage::Class::Elf64) << ", little-endian "
                         << (order == ElfImage::ByteOrder::Little));
            const TempFolder folder;
            const auto path =
                writeImage(folder, ElfImage(elfClass, order, ".tabulon_version", kSmallBlock));
            TEXEVersionData record;
            FileVersionNumbers version;
            ReadVersionData(path, record, &version);
            EXPECT_EQ(record.CompanyName, "Small");
            EXPECT_EQ(version.major, 7);
            EXPECT_EQ(version.minor, 8);
            EXPECT_EQ(version.release, 9);
            EXPECT_EQ(version.build, 10);
        }
    }
}

TEST(VersionData, FindsSectionsCountedInTheFirstEntry) {
    ElfImage image = imageWithBlock(kSmallBlock);
    // ELF's way of counting sections that don't fit the 16-bit header fields: a count of 0 sends
    // the reader to the Size of entry 0, here 3, and a names index of 0xffff sends it to that
    // entry's Link, here 2. The image is otherwise unchanged, so the same block must be found.
    image.setHeader(ElfImage::HeaderField::SectionCount, 0);
    image.setSection(ElfImage::kNullSection, ElfImage::SectionField::Size, 3);
    image.setHeader(ElfImage::HeaderField::NamesIndex, 0xffff);
    image.setSection(ElfImage::kNullSection, ElfImage::SectionField::Link, ElfImage::kNamesSection);
    const TempFolder folder;

    TEXEVersionData record;
    ReadVersionData(writeImage(folder, image), record);
    EXPECT_EQ(record.CompanyName, "Small");
}

TEST(VersionData, KeysAndNamesMatchInAnyCaseAndTheBlockEndsAtItsZeroByte) {
    const TempFolder folder;
    // The s suffix keeps the text after the zero byte; as a plain C string the block would end
    // there and the case would test nothing. A reader that went past the zero would meet a line it
    // doesn't know and fail.
    const auto path = writeImage(folder, imageWithBlock("TABULON-VERSION 1\n"
                                                        "TRANSLATION 0409 04e4\n"
                                                        "STRING 040904E4 companyname=Any case\n"
                                                        "\0not a line"s));
    TEXEVersionData record;
    ReadVersionData(path, record);
    EXPECT_EQ(record.CompanyName, "Any case");
}

TEST(VersionData, ReadsABlockInMemory) {
    TEXEVersionData record;
    FileVersionNumbers fixed;
    readVersionBlockData("TABULON-VERSION 1\nFIXED 3.3.0.0\nTRANSLATION 0409 04E4\n"
                         "STRING 040904E4 ProductName=Tabulon\n",
                         "memory", record, &fixed);
    EXPECT_EQ(record.ProductName, "Tabulon");
    EXPECT_EQ(fixed.minor, 3);
    // Text without the leading format line is refused here with the same exception type as for a
    // file.
    EXPECT_THROW(readVersionBlockData("not a block", "memory", record), std::system_error);
}

struct Failure {
    const char* what;
    // Called inside the test, because the file has to be made in the temporary folder of its own
    // case.
    std::function<std::string(const TempFolder&)> makeFile;
    int code;
};

std::function<std::string(const TempFolder&)> fixture(const char* path) {
    return [path](const TempFolder&) { return std::string(path); };
}

std::function<std::string(const TempFolder&)> written(std::string bytes) {
    // The bytes are captured by value, since the returned function outlives the parameter.
    return [bytes](const TempFolder& folder) { return folder.write("file", bytes).string(); };
}

std::function<std::string(const TempFolder&)> damaged(std::function<void(ElfImage&)> damage) {
    return [damage](const TempFolder& folder) {
        // A fresh image for each call, so one case's damage can't reach another.
        ElfImage image = imageWithBlock(kSmallBlock);
        damage(image);
        return writeImage(folder, image);
    };
}

std::function<std::string(const TempFolder&)> block(const std::string& text) {
    return [text](const TempFolder& folder) { return writeImage(folder, imageWithBlock(text)); };
}

std::function<std::string(const TempFolder&)> cutFixture(std::size_t length) {
    return [length](const TempFolder& folder) {
        const std::string whole = fileBytes(VERSION_FIXTURE_NO_COMMENTS);
        // 30 bytes are fewer than an ELF header has, 52 or 64 by class, so that cut falls inside
        // it.
        return folder.write("cut.so", whole.substr(0, length)).string();
    };
}

using Header = ElfImage::HeaderField;
using Field = ElfImage::SectionField;
constexpr int kContent = ElfImage::kContentSection;
constexpr int kNames = ElfImage::kNamesSection;

// ENODATA means that there is no version data to read, ENOEXEC that the file isn't a sound ELF
// file, and EBADMSG that the block itself is malformed. Several values sit just past a limit:
// names index 3 with sections 0 to 2, and 65536 for a 16-bit number. UINT64_MAX makes offset plus
// size wrap round, so a plain sum would pass the range check. The size 0x10000 also runs past the
// end of the image, yet EFBIG is expected, so the size limit has to be tested before the range.
const Failure kFailures[] = {
    {"file without a version block", fixture(VERSION_FIXTURE_NO_BLOCK), ENODATA},
    {"block without a translation", fixture(VERSION_FIXTURE_NO_TRANSLATION), ENODATA},
    {"missing file", [](const TempFolder& f) { return (f.path() / "missing.so").string(); },
     ENOENT},
    {"folder instead of a file", [](const TempFolder& f) { return f.path().string(); }, EISDIR},
    {"text file", written("just some text, long enough to look at\n"), ENOEXEC},
    {"empty file", written(""), ENOEXEC},
    {"ELF cut inside its header", cutFixture(30), ENOEXEC},
    {"ELF cut before its section table", cutFixture(2000), ENOEXEC},
    {"unknown ELF class", damaged([](ElfImage& i) { i.setByte(4, 3); }), ENOEXEC},
    {"unknown byte order", damaged([](ElfImage& i) { i.setByte(5, 0); }), ENOEXEC},
    {"section table beyond the end",
     damaged([](ElfImage& i) { i.setHeader(Header::SectionTableOffset, 1u << 20); }), ENOEXEC},
    {"section entries too small",
     damaged([](ElfImage& i) { i.setHeader(Header::SectionEntrySize, 8); }), ENOEXEC},
    {"more sections than the file holds",
     damaged([](ElfImage& i) { i.setHeader(Header::SectionCount, 0xfff0); }), ENOEXEC},
    {"name table index out of range",
     damaged([](ElfImage& i) { i.setHeader(Header::NamesIndex, 3); }), ENOEXEC},
    {"section data beyond the end",
     damaged([](ElfImage& i) { i.setSection(kContent, Field::Offset, 1u << 20); }), ENOEXEC},
    {"section size running past the end of numbers",
     damaged([](ElfImage& i) { i.setSection(kNames, Field::Size, UINT64_MAX); }), ENOEXEC},
    {"name beyond the name table",
     damaged([](ElfImage& i) { i.setSection(kContent, Field::Name, 5000); }), ENOEXEC},
    {"section larger than version data can be",
     damaged([](ElfImage& i) { i.setSection(kContent, Field::Size, 0x10000); }), EFBIG},
    {"section without file data",
     damaged([](ElfImage& i) { i.setSection(kContent, Field::Type, 8); }), ENODATA},
    {"empty section", block(""), ENODATA},
    {"section in another format", block("hello\n"), EBADMSG},
    {"fixed version of three numbers", block("TABULON-VERSION 1\nFIXED 1.2.3\n"), EBADMSG},
    {"fixed version number too large", block("TABULON-VERSION 1\nFIXED 1.2.3.65536\n"), EBADMSG},
    {"translation of short numbers", block("TABULON-VERSION 1\nTRANSLATION 409 4E4\n"), EBADMSG},
    {"entry without a name", block("TABULON-VERSION 1\nSTRING 040904E4 =x\n"), EBADMSG},
    {"unknown line", block("TABULON-VERSION 1\nCOLOUR cyan\n"), EBADMSG},
    {"last line without a line break", block("TABULON-VERSION 1\nTRANSLATION 0409 04E4"), EBADMSG},
};

TEST(VersionData, FailuresCarryTheSystemErrorAndLeaveTheRecordAsItWas) {
    for (const Failure& failure : kFailures) {
        SCOPED_TRACE(failure.what);
        const TempFolder folder;
        const std::string path = failure.makeFile(folder);
        // A known text in every field lets the check after the catch notice even a single change.
        TEXEVersionData record = recordOf("before");
        try {
            ReadVersionData(path, record);
            // Reached only when nothing was thrown; without it a reader that accepts the bad file
            // would pass.
            ADD_FAILURE() << "no error";
        } catch (const std::system_error& error) {
            EXPECT_EQ(error.code().value(), failure.code) << error.what();
            // The message has to name both the file and the system's reason.
            EXPECT_NE(std::string(error.what()).find(path), std::string::npos) << error.what();
            EXPECT_NE(std::string(error.what()).find(std::strerror(failure.code)),
                      std::string::npos)
                << error.what();
        }
        // A reader that filled fields while still parsing would fail here, so the record may
        // change only once nothing can go wrong.
        EXPECT_EQ(fieldsOf(record), fieldsOf(recordOf("before")));
    }
}

TEST(VersionData, FileVersionNeedsTheBlockAndItsFixedVersion) {
    const TempFolder folder;
    // The same kind of block, without a FIXED line, is read without error when no version is asked
    // for.
    const auto withoutFixed =
        writeImage(folder, imageWithBlock("TABULON-VERSION 1\nTRANSLATION 0409 04E4\n"));
    const std::pair<std::string, int> cases[] = {
        {withoutFixed, ENODATA},
        {VERSION_FIXTURE_NO_BLOCK, ENODATA},
        {(folder.path() / "missing.so").string(), ENOENT},
    };
    for (const auto& [path, code] : cases) {
        SCOPED_TRACE(path);
        try {
            TEXEVersionData record;
            FileVersionNumbers version;
            // Passing `version` is what makes the fixed version required, and its absence then
            // counts as ENODATA.
            ReadVersionData(path, record, &version);
            ADD_FAILURE() << "no error";
        } catch (const std::system_error& error) {
            EXPECT_EQ(error.code().value(), code) << error.what();
        }
    }
}

} // namespace
} // namespace tabulon
