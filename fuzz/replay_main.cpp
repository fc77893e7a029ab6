// SPDX-License-Identifier: GPL-3.0-or-later
// Replays corpus files through a fuzz target without libFuzzer, so that g++ builds the same
// targets and ctest runs the committed corpus as regression tests.
#include "fuzz_input.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::vector<std::uint8_t> contents(const fs::path &file)
{
    std::ifstream in(file, std::ios::binary);
    return { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
}

} // namespace

// Each argument is a corpus file or a folder of them; fails when no input was found, so that a
// wrong path cannot pass as an empty corpus.
int main(int argc, char **argv)
{
    std::vector<fs::path> files;
    for (int i = 1; i < argc; ++i) {
        const fs::path path(argv[i]);
        if (fs::is_directory(path)) {
            for (const auto &entry : fs::directory_iterator(path)) {
                if (entry.is_regular_file())
                    files.push_back(entry.path());
            }
        } else if (fs::is_regular_file(path)) {
            files.push_back(path);
        }
    }
    std::sort(files.begin(), files.end());
    if (files.empty()) {
        std::cerr << "no corpus input found\n";
        return 1;
    }
    for (const auto &file : files) {
        // Named before it runs, so that the input of a crash is the last line shown.
        std::cout << file.filename().string() << std::endl;
        const auto bytes = contents(file);
        LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
    }
    std::cout << "replayed " << files.size() << " inputs\n";
    return 0;
}
