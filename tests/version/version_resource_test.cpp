// ReadVersionData over Windows version resources, read back as the system reads them.
#include "platform/paths.h"
#include "tests/support/temp_folder.h"
#include "version/version_data.h"

#include <gtest/gtest.h>
#include <string>
#include <system_error>

namespace tabulon {
namespace {

// Runs ReadVersionData on this test program and on fixture files, checking the text record and,
// where a pointer is passed for them, the version numbers. A failure must arrive as a
// std::system_error and leave the record as it was. Here the four numbers joined with dots must
// equal the version text, so the two forms of the version can't drift apart.
TEST(VersionResource, ThisProgramNamesItsCompanyAndProductAndItsFileVersion) {
    TEXEVersionData record;
    FileVersionNumbers version;
    ReadVersionData(executablePath(), record, &version);
    EXPECT_EQ(record.CompanyName, TABULON_COMPANY_NAME);
    EXPECT_EQ(record.ProductName, TABULON_PRODUCT_NAME);
    EXPECT_EQ(record.OriginalFileName, "tabulon.exe");
    EXPECT_EQ(record.FileVersion, TABULON_VERSION);
    EXPECT_EQ(std::to_string(version.major) + "." + std::to_string(version.minor) + "." +
                  std::to_string(version.release) + "." + std::to_string(version.build),
              TABULON_VERSION);
}

TEST(VersionResource, AMissingEntryLeavesItsFieldAndFillsEveryOther) {
    TEXEVersionData record;
    // Set beforehand to tell a field left alone from one overwritten with an empty text.
    record.Comments = "kept";
    ReadVersionData(VERSION_FIXTURE_NO_COMMENTS, record);
    EXPECT_EQ(record.Comments, "kept");
    EXPECT_EQ(record.CompanyName, "Fixture Company");
    EXPECT_EQ(record.LegalTrademarks, "Fixture(TM)");
    // The value holds an equals sign of its own and must come back whole.
    EXPECT_EQ(record.PrivateBuild, "private=yes");
    EXPECT_EQ(record.SpecialBuild, "special");
}

TEST(VersionResource, OnlyTheFirstTranslationIsUsed) {
    TEXEVersionData record;
    FileVersionNumbers version;
    ReadVersionData(VERSION_FIXTURE_TWO_TRANSLATIONS, record, &version);
    EXPECT_EQ(record.CompanyName, "Deutsche Firma");
    EXPECT_EQ(record.ProductName, "Deutsches Produkt");
    EXPECT_EQ(record.Comments, "");
    EXPECT_EQ(version.major, 2);
}

TEST(VersionResource, AFileWithoutAResourceFailsWithTheSystemsErrorAndLeavesTheRecord) {
    test::TempFolder folder;
    const std::string text = folder.write("plain.txt", "no resource here").string();
    for (const std::string& path :
         {std::string(VERSION_FIXTURE_NO_BLOCK), text, folder.withSeparator() + "missing.exe"}) {
        // A fresh record for each path, so that no failure sees what an earlier one wrote.
        TEXEVersionData record;
        record.CompanyName = "before";
        try {
            ReadVersionData(path, record);
            // Without this a call that returns normally and leaves CompanyName alone would pass.
            ADD_FAILURE() << path << " was read";
        } catch (const std::system_error& error) {
            EXPECT_NE(error.code().value(), 0) << path;
            EXPECT_TRUE(std::string(error.what()).starts_with(path)) << error.what();
        }
        EXPECT_EQ(record.CompanyName, "before");
    }
}

} // namespace
} // namespace tabulon
