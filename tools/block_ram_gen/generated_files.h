// Every file that the block RAM generator writes, as (path relative to the repository, text):
// the sixteen units' data files, instantiations and registration header, the design's sixteen
// initialisation files, and the test units' data files and initialisation file.
#pragma once

#include <string>
#include <vector>

namespace nelto::block_ram_gen {

struct GeneratedFile {
    std::string path;
    std::string text;
};

std::vector<GeneratedFile> generated_files();

}  // namespace nelto::block_ram_gen
