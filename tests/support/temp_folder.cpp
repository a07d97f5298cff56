/*
 * Gives tests a folder of their own to write and read, and finds the fixed test data through an
 * environment variable. The constructor makes the folder, by a different way on Windows than
 * elsewhere, and the destructor deletes it.
 */
#include "temp_folder.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#ifdef _WIN32
#include <random>
#else
#include <unistd.h>
#endif

namespace tabulon::test {

#ifdef _WIN32
TempFolder::TempFolder() {
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const auto folder =
            std::filesystem::temp_directory_path() / ("tabulon-test-" + std::to_string(random()));
        // False means the name is already taken, so another number is tried; a folder that exists
        // is not shared.
        if (std::filesystem::create_directory(folder)) {
            m_path = folder;
            return;
        }
    }
    throw std::runtime_error("no new temporary folder");
}
#else
TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tabulon-test-XXXXXX").string();
    // mkdtemp replaces the six X's in the buffer itself, so `pattern` holds the real folder name
    // afterwards.
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("mkdtemp failed");
    }
    m_path = pattern;
}
#endif

TempFolder::~TempFolder() {
    std::error_code ignored;
    // Tests may leave read-only files behind; make them removable first.
    for (auto& entry : std::filesystem::recursive_directory_iterator(m_path, ignored)) {
        std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
    }
    std::filesystem::remove_all(m_path, ignored);
}

// Parent folders are made as needed, so a name may be "a/b.ini". Binary mode keeps "\r\n" as
// given, and the stream closes on return, so the caller finds the bytes in the file.
std::filesystem::path TempFolder::write(const std::string& name, const std::string& bytes) const {
    const auto file = m_path / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
    return file;
}

// A file that cannot be opened reads as "", the same as an empty one; readTestData() throws
// instead.
std::string TempFolder::read(const std::string& name) const {
    std::ifstream in(m_path / name, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::filesystem::path testDataPath(const std::string& relativePath) {
    const char* root = std::getenv("TABULON_TEST_DATA");
    if (root == nullptr) {
        throw std::runtime_error("TABULON_TEST_DATA is not set");
    }
    return std::filesystem::path(root) / relativePath;
}

std::string readTestData(const std::string& relativePath) {
    std::ifstream in(testDataPath(relativePath), std::ios::binary);
    if (!in) {
        throw std::runtime_error("missing test data: " + relativePath);
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

} // namespace tabulon::test
