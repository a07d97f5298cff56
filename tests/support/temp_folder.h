#pragma once

#include "platform/paths.h"

#include <filesystem>
#include <string>

namespace tabulon::test {

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    // The folder with a closing separator, as DataFolder holds it.
    std::string withSeparator() const { return m_path.string() + kPathSeparator; }

    std::filesystem::path write(const std::string& name, const std::string& bytes) const;
    std::string read(const std::string& name) const;

private:
    std::filesystem::path m_path;
};

// Bytes of a file under tests/data.
std::string readTestData(const std::string& relativePath);
std::filesystem::path testDataPath(const std::string& relativePath);

} // namespace tabulon::test
