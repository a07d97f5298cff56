/*
 * Checks that settings survive as text in an INI-style file and that values which can't be read or
 * stored raise errors. The store is looked at from both ends, through its own read and write and
 * through the raw file. Each test has a temporary folder of its own.
 */
#include "tests/support/temp_folder.h"
#include "update/qt_registry_store.h"

#include <cstdlib>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdexcept>

namespace tabulon {
namespace {

TEST(QtRegistryStore, ValuesAreStoredAsTextInTheSettingsGroupAndReadBackByANewStore) {
    test::TempFolder folder;
    const std::string file = (folder.path() / "Tabulon.conf").string();
    auto opener = QtRegistryStoreOpener::atFile(file);
    {
        // The store is destroyed before the raw file is read, so the check doesn't depend on when
        // Qt writes its settings out.
        const auto store = opener.open();
        EXPECT_EQ(store->read("HowMany"), std::nullopt);
        store->write("HowMany", "3");
        store->write("LastUpdateCheck", "02/01/2026");
        // Qt splits an unquoted value at its commas, so this one must be stored in a way that
        // keeps it whole.
        store->write("CurrentVersion", "3.4, final");
    }
    const std::string text = folder.read("Tabulon.conf");
    EXPECT_THAT(text, ::testing::HasSubstr("[Settings]"));
    EXPECT_THAT(text, ::testing::HasSubstr("HowMany=3"));

    const auto again = QtRegistryStoreOpener::atFile(file).open();
    EXPECT_EQ(again->read("HowMany"), "3");
    EXPECT_EQ(again->read("LastUpdateCheck"), "02/01/2026");
    EXPECT_EQ(again->read("CurrentVersion"), "3.4, final");
    EXPECT_EQ(again->read("ShowUpdate"), std::nullopt);
}

TEST(QtRegistryStore, AValueThatIsNotTextCantBeRead) {
    test::TempFolder folder;
    // Without quotes, "0, 1" is a list of two to Qt and not a text. HowMany shows that one bad
    // value leaves the others readable.
    const auto file = folder.write("Tabulon.conf", "[Settings]\nShowUpdate=0, 1\nHowMany=2\n");
    const auto store = QtRegistryStoreOpener::atFile(file.string()).open();
    EXPECT_THROW(store->read("ShowUpdate"), std::runtime_error);
    EXPECT_EQ(store->read("HowMany"), "2");
}

TEST(QtRegistryStore, AValueThatCantBeStoredIsAnError) {
    test::TempFolder folder;
    // A file where the store's folder would have to be: nothing can be written below it.
    folder.write("blocked", "");
    const auto store =
        QtRegistryStoreOpener::atFile((folder.path() / "blocked" / "Tabulon.conf").string()).open();
    EXPECT_THROW(store->write("HowMany", "1"), std::runtime_error);
}

TEST(QtRegistryStore, TheUsersStoreIsTheProgramsFileInTheConfigurationFolder) {
    test::TempFolder folder;
    ::setenv("XDG_CONFIG_HOME", folder.path().c_str(), 1);
    QtRegistryStoreOpener::forUser("BRELLAX", "Tabulon").open()->write("ShowUpdate", "0");
    EXPECT_THAT(folder.read("BRELLAX/Tabulon.conf"),
                ::testing::HasSubstr("[Settings]\nShowUpdate=0"));
}

} // namespace
} // namespace tabulon
