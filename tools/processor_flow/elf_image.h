// The loadable sections of a 32-bit little-endian RISC-V ELF program.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace nelto::processor_flow {

struct ElfSection {
    std::string name;
    uint32_t address = 0;
    uint32_t size = 0;
    bool has_contents = false;    // false for .bss-like sections (zero-filled)
    std::vector<uint8_t> bytes;   // the contents when has_contents
};

// Every section that occupies memory (SHF_ALLOC) with a size above zero, in file order.
// Throws FlowError naming the file on anything that is not such a program: not a linked 32-bit
// little-endian RISC-V ELF file, a truncated or broken section table, no such section at all.
// read_elf_sections reads the file as flow_files.h does.
std::vector<ElfSection> read_elf_sections(const std::string& path);
std::vector<ElfSection> parse_elf_sections(const std::vector<uint8_t>& file, const std::string& path);

}  // namespace nelto::processor_flow
