// Feeds every file of the folders (or files) named on the command line to the fuzz target once,
// in name order: the seed corpus as a plain test, without libFuzzer.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

// A folder's own files, without those in subfolders, sorted because directory_iterator gives no
// fixed order. Anything that isn't a folder is returned as it is, even a missing path, which main
// then fails to open.
std::vector<std::filesystem::path> inputsOf(const std::filesystem::path& argument) {
    std::vector<std::filesystem::path> files;
    if (std::filesystem::is_directory(argument)) {
        for (const auto& entry : std::filesystem::directory_iterator(argument)) {
            if (entry.is_regular_file()) {
                files.push_back(entry.path());
            }
        }
        std::sort(files.begin(), files.end());
    } else {
        files.push_back(argument);
    }
    return files;
}

} // namespace

int main(int argc, char** argv) {
    std::size_t count = 0;
    for (int i = 1; i < argc; ++i) {
        for (const auto& file : inputsOf(argv[i])) {
            // Binary mode, so that no line ending is translated and the target gets the exact
            // bytes.
            std::ifstream in(file, std::ios::binary);
            if (!in) {
                std::cerr << "cannot read " << file << '\n';
                return 1;
            }
            const std::string bytes{std::istreambuf_iterator<char>(in),
                                    std::istreambuf_iterator<char>()};
            std::cout << file.filename().string() << '\n';
            // A broken property aborts inside this call, so the count below takes in just the
            // inputs that passed.
            LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                   bytes.size());
            ++count;
        }
    }
    // No input at all is a failure; otherwise a folder without files would pass as a test of
    // nothing.
    if (count == 0) {
        std::cerr << "no inputs\n";
        return 1;
    }
    std::cout << count << " inputs passed\n";
    return 0;
}
