#include "tools/processor_flow/elf_image.h"

#include "tools/processor_flow/flow_error.h"
#include "tools/processor_flow/flow_files.h"

namespace nelto::processor_flow {

namespace {

constexpr uint16_t kTypeExecutable = 2;
constexpr uint16_t kMachineRiscV = 243;
constexpr uint32_t kSectionNull = 0;
constexpr uint32_t kSectionStrings = 3;
constexpr uint32_t kSectionNoBits = 8;
constexpr uint32_t kFlagAlloc = 2;

struct Reader {
    const std::vector<uint8_t>& bytes;
    const std::string& path;

    [[noreturn]] void fail(const std::string& what) const { throw FlowError(path + ": " + what); }
    void need(uint64_t offset, uint64_t size, const char* what) const {
        if (offset > bytes.size() || size > bytes.size() - offset)
            fail(std::string("truncated ELF file: the ") + what + " lies beyond the end of the file");
    }
    uint16_t u16(uint64_t at) const { return uint16_t(bytes[at] | bytes[at + 1] << 8); }
    uint32_t u32(uint64_t at) const {
        return uint32_t(bytes[at]) | uint32_t(bytes[at + 1]) << 8 | uint32_t(bytes[at + 2]) << 16 |
               uint32_t(bytes[at + 3]) << 24;
    }
};

}  // namespace

std::vector<ElfSection> parse_elf_sections(const std::vector<uint8_t>& file, const std::string& path) {
    const Reader r{file, path};
    r.need(0, 52, "ELF header");
    if (!(file[0] == 0x7F && file[1] == 'E' && file[2] == 'L' && file[3] == 'F')) r.fail("not an ELF file");
    if (file[4] != 1 || file[5] != 1) r.fail("not a 32-bit little-endian ELF file");
    if (r.u16(18) != kMachineRiscV) r.fail("not a RISC-V program (machine " + std::to_string(r.u16(18)) + ")");
    if (r.u16(16) != kTypeExecutable) r.fail("not a linked program (ELF file type " + std::to_string(r.u16(16)) + ")");
    const uint32_t table = r.u32(32);
    const uint16_t entry_size = r.u16(46);
    const uint16_t count = r.u16(48);
    const uint16_t names_index = r.u16(50);
    if (count == 0) r.fail("the ELF file has no section table");
    if (entry_size < 40) r.fail("bad section header size " + std::to_string(entry_size));
    r.need(table, uint64_t(entry_size) * count, "section table");
    if (names_index >= count) r.fail("bad section name table index " + std::to_string(names_index));
    auto header = [&](uint32_t k) { return uint64_t(table) + uint64_t(k) * entry_size; };
    // A table read from the wrong place, or a damaged one, shows in its fixed entries.
    if (r.u32(header(0) + 4) != kSectionNull || r.u32(header(0) + 20) != 0)
        r.fail("broken section table: its first entry is not the null section");
    if (r.u32(header(names_index) + 4) != kSectionStrings)
        r.fail("broken section table: the section name table (section " + std::to_string(names_index) +
               ") is not a string table");
    const uint32_t names_offset = r.u32(header(names_index) + 16);
    const uint32_t names_size = r.u32(header(names_index) + 20);
    r.need(names_offset, names_size, "section name table");

    std::vector<ElfSection> sections;
    for (uint32_t k = 0; k < count; ++k) {
        const uint64_t h = header(k);
        const uint32_t name = r.u32(h), type = r.u32(h + 4), flags = r.u32(h + 8);
        ElfSection s;
        s.address = r.u32(h + 12);
        const uint32_t offset = r.u32(h + 16);
        s.size = r.u32(h + 20);
        if (!(flags & kFlagAlloc) || s.size == 0) continue;
        if (name >= names_size) r.fail("bad section name offset in section " + std::to_string(k));
        for (uint32_t c = names_offset + name; c < names_offset + names_size && file[c]; ++c) s.name += char(file[c]);
        s.has_contents = type != kSectionNoBits;
        if (s.has_contents) {
            r.need(offset, s.size, ("contents of section " + s.name).c_str());
            s.bytes.assign(file.begin() + offset, file.begin() + offset + s.size);
        }
        sections.push_back(std::move(s));
    }
    if (sections.empty()) r.fail("the program has no section that occupies memory");
    return sections;
}

std::vector<ElfSection> read_elf_sections(const std::string& path) {
    const std::string text = read_input_file(path, kMaxProgramFileBytes, "the program file");
    return parse_elf_sections(std::vector<uint8_t>(text.begin(), text.end()), path);
}

}  // namespace nelto::processor_flow
