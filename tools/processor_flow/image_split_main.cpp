// Splits a program into the sixteen block RAM initialisation files of the soft processor:
//   image_split <program.elf> <output directory> [<program name for the headings>]
// Exit status: 0 written, 1 a bad program (too large, a section outside the memory, sections
// that overlap, not a RISC-V ELF program) or a file that cannot be read or written, 2 a bad
// command line (a program name that is not one line of text included).
#include <cstdio>
#include <filesystem>

#include "tools/processor_flow/flow_error.h"
#include "tools/processor_flow/flow_files.h"
#include "tools/processor_flow/image_split.h"

namespace flow = nelto::processor_flow;

int main(int argc, char** argv) {
    if (argc < 3 || argc > 4) {
        std::fprintf(stderr, "usage: image_split <program.elf> <output directory> [<program name>]\n");
        return 2;
    }
    const std::string program = argv[1];
    const std::filesystem::path directory = argv[2];
    const std::string name = argc == 4 ? argv[3] : std::filesystem::path(program).filename().string();
    try {
        flow::check_program_name(name);
    } catch (const flow::FlowError& e) {
        std::fprintf(stderr, "image_split: %s\n", e.what());
        return 2;
    }
    try {
        const auto memory = flow::memory_image(flow::read_elf_sections(program), program);
        for (int k = 0; k < flow::kSlices; ++k)
            flow::write_output_file(directory / flow::slice_file_name(k), flow::slice_file_text(memory, k, name));
    } catch (const std::exception& e) {  // flow errors and any other
        std::fprintf(stderr, "image_split: %s\n", e.what());
        return 1;
    }
    return 0;
}
