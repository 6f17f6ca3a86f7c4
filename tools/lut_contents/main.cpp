// Writes the data files of the 159 lookup-table units into a repository, with the tables of
// its processor/flow/lut_tables.txt.
//   lut_contents <repository root>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "tools/lut_contents/lut_contents.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: lut_contents <repository root>\n");
        return 2;
    }
    const std::filesystem::path root = argv[1];
    if (!std::filesystem::is_directory(root / "vesk")) {
        std::fprintf(stderr, "lut_contents: %s has no vesk/ directory\n", argv[1]);
        return 2;
    }
    int written = 0;
    std::vector<nelto::tools::lut_contents::DataFile> files;
    try {
        files = nelto::tools::lut_contents::data_files((root / nelto::tools::lut_contents::kTablesFile).string());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "lut_contents: %s\n", e.what());
        return 1;
    }
    for (const auto& file : files) {
        const std::filesystem::path path = root / file.path;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << file.text;
        if (!out) {
            std::fprintf(stderr, "lut_contents: cannot write %s\n", path.string().c_str());
            return 1;
        }
        ++written;
    }
    std::printf("lut_contents: wrote %d data files\n", written);
    return 0;
}
