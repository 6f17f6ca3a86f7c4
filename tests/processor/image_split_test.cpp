// The image splitter: a program's sections become the sixteen block RAM initialisation files,
// 2 bits of every word in each; a program too large for the memory, a section outside it,
// sections that overlap, a broken section table, or a file that is not a linked RISC-V ELF
// program is refused with the file and the section named.
#include <gtest/gtest.h>

#include <cstring>

#include "elf_fixture.h"
#include "tools/processor_flow/flow_error.h"
#include "tools/processor_flow/image_split.h"

namespace {

namespace flow = nelto::processor_flow;
using elf_fixture::elf_file;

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

// A section table that is damaged or read from the wrong place, or sections that share
// addresses, are refused: the image would be empty, or one section's bytes would overwrite
// another's.
TEST(ImageSplit, RefusesBrokenSectionTablesAndOverlappingSections) {
    // The program with the little-endian field of `bytes` bytes at `at` set to `value`.
    const std::vector<uint8_t> program = elf_file({{".text", 0, 16, true}});
    const auto patched = [&program](size_t at, uint32_t value, size_t bytes) {
        std::vector<uint8_t> file = program;
        for (size_t k = 0; k < bytes; ++k) file.at(at + k) = uint8_t(value >> (8 * k));
        return file;
    };
    const uint32_t table = uint32_t(program[32] | program[33] << 8 | program[34] << 16 | program[35] << 24);
    const uint32_t names_entry = table + 40 * 2;  // null section, .text, the name table
    const struct {
        const char* what;
        std::vector<uint8_t> file;
        const char* message;
    } cases[] = {
        {"a table whose offset points at the file's header", patched(32, 0, 4),
         "prog.elf: broken section table: its first entry is not the null section"},
        {"a table whose first entry is a section", patched(table + 4, 1, 4),
         "prog.elf: broken section table: its first entry is not the null section"},
        {"a name table that is not a string table", patched(names_entry + 4, 1, 4),
         "prog.elf: broken section table: the section name table (section 2) is not a string table"},
        {"no section that occupies memory", elf_file({}), "prog.elf: the program has no section that occupies memory"},
        {"sections of size 0 only", elf_file({{".text", 0, 0, true}}),
         "prog.elf: the program has no section that occupies memory"},
        {"an object file, not linked", patched(16, 1, 2), "prog.elf: not a linked program (ELF file type 1)"},
        {"two sections at one address", elf_file({{".text", 0, 16, true}, {".data", 8, 16, true}}),
         "prog.elf: sections .text (0x00000000 to 0x0000000f) and .data (0x00000008 to 0x00000017) overlap"},
        {"a zero-filled section inside another, listed first",
         elf_file({{".bss", 0x104, 4, false}, {".data", 0x100, 16, true}}),
         "prog.elf: sections .data (0x00000100 to 0x0000010f) and .bss (0x00000104 to 0x00000107) overlap"},
    };
    for (const auto& c : cases) EXPECT_EQ(error_of(c.file), c.message) << c.what;
    EXPECT_EQ(error_of(elf_file({{".text", 0, 16, true}, {".data", 16, 16, true}, {".bss", 32, 8, false}})),
              "(accepted)")
        << "sections that follow each other";
}

// The name goes into a comment line of every file: a line break would make the rest of it
// memory contents, so a name is one line of text without control characters.
TEST(ImageSplit, AProgramNameIsOneLineOfText) {
    for (const std::string name : {"firmware", "my program (v2)", "ünïcode-name", "a;b'c\"d$e"})
        EXPECT_NO_THROW(flow::check_program_name(name)) << name;
    const struct {
        std::string name;
        const char* message;
    } refused[] = {
        {"", "the program name is empty"},
        {"fw\n@00000000\n3 3 3", "program name 'fw?@00000000?3 3 3': the control character 0x0a would break"},
        {"fw\rx", "program name 'fw?x': the control character 0x0d"},
        {"tab\there", "the control character 0x09"},
        {std::string("nul\0x", 5), "the control character 0x00"},
        {"del\x7f", "the control character 0x7f"},
    };
    for (const auto& c : refused) {
        try {
            flow::check_program_name(c.name);
            ADD_FAILURE() << "accepted: " << c.name;
        } catch (const flow::FlowError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST(ImageSplit, AProgramFillingTheMemoryExactlyFits) {
    EXPECT_EQ(error_of(elf_file({{".text", 0, 32768, true, 0x13}})), "(accepted)");
}

}  // namespace
