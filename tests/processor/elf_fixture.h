// Small ELF programs for the flow's tests: a header, the sections' contents, the name table and
// the section table, as the linker lays them out.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace elf_fixture {

struct SectionSpec {
    const char* name;
    uint32_t address;
    uint32_t size;
    bool loaded;        // PROGBITS with contents (else NOBITS)
    uint8_t fill = 0;   // the contents' bytes
};

inline void put16(std::vector<uint8_t>& b, size_t at, uint16_t v) {
    b[at] = uint8_t(v);
    b[at + 1] = uint8_t(v >> 8);
}
inline void put32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
    for (int k = 0; k < 4; ++k) b[at + size_t(k)] = uint8_t(v >> (8 * k));
}

// A minimal ELF file: header, the sections' contents, the name table, the section table.
inline std::vector<uint8_t> elf_file(const std::vector<SectionSpec>& sections, uint16_t machine = 243) {
    std::vector<uint8_t> b(52, 0);
    const uint8_t ident[] = {0x7F, 'E', 'L', 'F', 1, 1, 1};
    std::memcpy(b.data(), ident, sizeof ident);
    put16(b, 16, 2);
    put16(b, 18, machine);
    put32(b, 20, 1);
    std::vector<uint32_t> offsets, name_offsets;
    std::string names(1, '\0');
    for (const SectionSpec& s : sections) {
        offsets.push_back(uint32_t(b.size()));
        if (s.loaded) b.insert(b.end(), s.size, s.fill);
        name_offsets.push_back(uint32_t(names.size()));
        names += s.name;
        names += '\0';
    }
    const uint32_t shstrtab_name = uint32_t(names.size());
    names += ".shstrtab";
    names += '\0';
    const uint32_t names_offset = uint32_t(b.size());
    b.insert(b.end(), names.begin(), names.end());
    const uint32_t table = uint32_t(b.size());
    const uint16_t count = uint16_t(sections.size() + 2);
    b.resize(b.size() + 40u * count, 0);
    for (size_t k = 0; k < sections.size(); ++k) {
        const size_t h = table + 40 * (k + 1);
        put32(b, h, name_offsets[k]);
        put32(b, h + 4, sections[k].loaded ? 1 : 8);
        put32(b, h + 8, 2 | 4);  // SHF_ALLOC | SHF_EXECINSTR
        put32(b, h + 12, sections[k].address);
        put32(b, h + 16, offsets[k]);
        put32(b, h + 20, sections[k].size);
    }
    const size_t h = table + 40 * (sections.size() + 1);
    put32(b, h, shstrtab_name);
    put32(b, h + 4, 3);
    put32(b, h + 16, names_offset);
    put32(b, h + 20, uint32_t(names.size()));
    put32(b, 32, table);
    put16(b, 40, 52);
    put16(b, 46, 40);
    put16(b, 48, count);
    put16(b, 50, uint16_t(count - 1));
    return b;
}

}  // namespace elf_fixture
