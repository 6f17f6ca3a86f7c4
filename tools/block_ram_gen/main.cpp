// block_ram_gen: writes the block RAM units' data files, instantiations and registration
// header, the design's initialisation files and the test units' data files.
//   block_ram_gen <repository root>          write every file that differs
//   block_ram_gen --check <repository root>  list the files that differ; exit 1 if any does
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tools/block_ram_gen/generated_files.h"

namespace {

bool same_as_on_disk(const std::filesystem::path& path, const std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::stringstream current;
    current << in.rdbuf();
    return current.str() == text;
}

}  // namespace

int main(int argc, char** argv) {
    bool check = argc == 3 && std::strcmp(argv[1], "--check") == 0;
    if (!(argc == 2 || check)) {
        std::fprintf(stderr, "usage: block_ram_gen [--check] <repository root>\n");
        return 2;
    }
    const std::filesystem::path root = argv[argc - 1];
    int differing = 0;
    for (const auto& file : nelto::block_ram_gen::generated_files()) {
        const auto path = root / file.path;
        if (same_as_on_disk(path, file.text)) continue;
        ++differing;
        if (check) {
            std::printf("differs: %s\n", file.path.c_str());
            continue;
        }
        std::filesystem::create_directories(path.parent_path());
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << file.text;
        if (!out) {
            std::fprintf(stderr, "block_ram_gen: cannot write %s\n", path.c_str());
            return 1;
        }
        std::printf("wrote %s\n", file.path.c_str());
    }
    return check && differing ? 1 : 0;
}
