// The image splitter: a program's sections become the sixteen block RAM initialisation files,
// 2 bits of every word in each; a program too large for the memory, a section outside it, or a
// file that is not a RISC-V ELF program is refused with the file and the section named.
#include <gtest/gtest.h>

#include <cstring>

#include "tools/processor_flow/flow_error.h"
#include "tools/processor_flow/image_split.h"

namespace {

namespace flow = nelto::processor_flow;

struct SectionSpec {
    const char* name;
    uint32_t address;
    uint32_t size;
    bool loaded;        // PROGBITS with contents (else NOBITS)
    uint8_t fill = 0;   // the contents' bytes
};

void put16(std::vector<uint8_t>& b, size_t at, uint16_t v) {
    b[at] = uint8_t(v);
    b[at + 1] = uint8_t(v >> 8);
}
void put32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
    for (int k = 0; k < 4; ++k) b[at + size_t(k)] = uint8_t(v >> (8 * k));
}

// A minimal ELF file: header, the sections' contents, the name table, the section table.
std::vector<uint8_t> elf_file(const std::vector<SectionSpec>& sections, uint16_t machine = 243) {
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

std::string error_of(const std::vector<uint8_t>& file) {
    try {
        flow::memory_image(flow::parse_elf_sections(file, "prog.elf"), "prog.elf");
    } catch (const flow::FlowError& e) {
        return e.what();
    }
    return "(accepted)";
}

TEST(ImageSplit, EachSliceHoldsTwoBitsOfEveryWord) {
    // Word 0 = 0xE4E4E4E4: bits 1..0 = 0, 3..2 = 1, 5..4 = 2, 7..6 = 3 in every byte.
    const auto memory = flow::memory_image(
        flow::parse_elf_sections(elf_file({{".text", 0, 8, true, 0xE4}, {".bss", 8, 16, false}}), "p.elf"), "p.elf");
    ASSERT_EQ(memory.size(), 32768u);
    for (int slice = 0; slice < 16; ++slice) {
        const std::string text = flow::slice_file_text(memory, slice, "p");
        const std::string digit(1, char('0' + (slice % 4)));
        const auto at = text.find("@00000000\n");
        ASSERT_NE(at, std::string::npos);
        // Two words hold contents; the rest of the memory is zero and not written.
        EXPECT_EQ(text.substr(at + 10), digit + " " + digit + "\n") << slice;
    }
    EXPECT_EQ(flow::slice_file_name(7), "imem_slice_07.hex");
}

TEST(ImageSplit, WordsAreLittleEndianBytes) {
    std::vector<flow::ElfSection> sections(1);
    sections[0] = {".rodata", 4, 4, true, {0x01, 0x00, 0x00, 0xC0}};  // word 1 = 0xC0000001
    const auto memory = flow::memory_image(sections, "p.elf");
    EXPECT_EQ(flow::slice_file_text(memory, 0, "p").substr(flow::slice_file_text(memory, 0, "p").find('@') + 10), "0 1\n");
    EXPECT_EQ(flow::slice_file_text(memory, 15, "p").substr(flow::slice_file_text(memory, 15, "p").find('@') + 10),
              "0 3\n");
}

TEST(ImageSplit, RefusesProgramsThatDoNotFitAndFilesThatAreNotPrograms) {
    struct Case {
        const char* what;
        std::vector<uint8_t> file;
        const char* message;
    };
    std::vector<uint8_t> not_elf(64, 0);
    std::vector<uint8_t> elf64 = elf_file({{".text", 0, 4, true}});
    elf64[4] = 2;
    std::vector<uint8_t> truncated = elf_file({{".text", 0, 4, true}});
    truncated.resize(truncated.size() - 30);
    const Case cases[] = {
        {"the sections take more than the memory",
         elf_file({{".text", 0, 20000, true}, {".data", 20000, 16000, true}}),
         "prog.elf: the image is too large: its sections take 36000 bytes, the memory holds 32768"},
        {"a section that ends beyond the memory", elf_file({{".text", 0x7FF0, 0x20, true}}),
         "prog.elf: section .text (0x00007ff0 to 0x0000800f) lies outside the memory (0x00000000 to 0x00007fff)"},
        {"a section placed beyond the memory", elf_file({{".data", 0x80000000, 4, true}}),
         "prog.elf: section .data (0x80000000 to 0x80000003) lies outside the memory"},
        {"a zero-filled section beyond the memory", elf_file({{".text", 0, 16, true}, {".bss", 0x7FFC, 8, false}}),
         "prog.elf: section .bss (0x00007ffc to 0x00008003) lies outside the memory"},
        {"not an ELF file", not_elf, "prog.elf: not an ELF file"},
        {"a 64-bit file", elf64, "prog.elf: not a 32-bit little-endian ELF file"},
        {"another machine", elf_file({{".text", 0, 4, true}}, 62), "prog.elf: not a RISC-V program (machine 62)"},
        {"a truncated file", truncated, "prog.elf: truncated ELF file: the section table lies beyond the end of the file"},
        {"a file shorter than its header", std::vector<uint8_t>(10, 0x7F),
         "prog.elf: truncated ELF file: the ELF header lies beyond the end of the file"},
    };
    for (const Case& c : cases) EXPECT_NE(error_of(c.file).find(c.message), std::string::npos) << c.what << ": " << error_of(c.file);
}

TEST(ImageSplit, AProgramFillingTheMemoryExactlyFits) {
    EXPECT_EQ(error_of(elf_file({{".text", 0, 32768, true, 0x13}})), "(accepted)");
}

}  // namespace
