#include "tools/processor_flow/image_split.h"

#include <algorithm>
#include <cstdio>

#include "tools/processor_flow/flow_error.h"

namespace nelto::processor_flow {

namespace {

std::string hex32(uint64_t v) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%08llx", static_cast<unsigned long long>(v));
    return text;
}

}  // namespace

namespace {

std::string range_of(const ElfSection& s) {
    return s.name + " (" + hex32(s.address) + " to " + hex32(uint64_t(s.address) + s.size - 1) + ")";
}

// Two sections that share an address would overwrite each other's contents.
void refuse_overlaps(const std::vector<ElfSection>& sections, const std::string& path) {
    std::vector<const ElfSection*> by_address;
    for (const ElfSection& s : sections) by_address.push_back(&s);
    std::stable_sort(by_address.begin(), by_address.end(),
                     [](const ElfSection* a, const ElfSection* b) { return a->address < b->address; });
    for (size_t k = 1; k < by_address.size(); ++k) {
        const ElfSection& before = *by_address[k - 1];
        if (uint64_t(before.address) + before.size > by_address[k]->address)
            throw FlowError(path + ": sections " + range_of(before) + " and " + range_of(*by_address[k]) + " overlap");
    }
}

}  // namespace

std::vector<uint8_t> memory_image(const std::vector<ElfSection>& sections, const std::string& path) {
    uint64_t total = 0;
    for (const ElfSection& s : sections) total += s.size;
    if (total > kMemoryBytes)
        throw FlowError(path + ": the image is too large: its sections take " + std::to_string(total) +
                        " bytes, the memory holds " + std::to_string(kMemoryBytes));
    std::vector<uint8_t> memory(kMemoryBytes, 0);
    for (const ElfSection& s : sections) {
        const uint64_t end = uint64_t(s.address) + s.size;
        if (end > kMemoryBytes)
            throw FlowError(path + ": section " + range_of(s) + " lies outside the memory (0x00000000 to " +
                            hex32(kMemoryBytes - 1) + ")");
    }
    refuse_overlaps(sections, path);
    for (const ElfSection& s : sections) {
        if (s.has_contents)
            for (uint32_t k = 0; k < s.size; ++k) memory[s.address + k] = s.bytes[k];
    }
    return memory;
}

void check_program_name(const std::string& name) {
    if (name.empty()) throw FlowError("the program name is empty");
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            char code[8];
            std::snprintf(code, sizeof code, "0x%02x", byte);
            std::string shown;
            for (const char d : name) shown += static_cast<unsigned char>(d) < 0x20 || d == 0x7F ? '?' : d;
            throw FlowError("program name '" + shown + "': the control character " + code +
                            " would break the files' heading line (a name is one line of text)");
        }
    }
}

std::string slice_file_name(int slice) {
    char name[32];
    std::snprintf(name, sizeof name, "imem_slice_%02d.hex", slice);
    return name;
}

std::string slice_file_text(const std::vector<uint8_t>& memory, int slice, const std::string& program) {
    // Words past the last one that is not zero are left out: the block RAM starts at zero.
    uint32_t used = 0;
    for (uint32_t w = 0; w < kWords; ++w)
        for (int b = 0; b < 4; ++b)
            if (memory[4 * w + b]) used = w + 1;
    char heading[160];
    std::snprintf(heading, sizeof heading, "// Slice %02d of the soft processor's memory: bits %d and %d of each 32-bit word.\n",
                  slice, 2 * slice + 1, 2 * slice);
    std::string text = heading;
    text += "// Program " + program + ", split by tools/processor_flow/image_split; do not edit.\n";
    text += "// One hexadecimal digit per word, 32 words a line; words that no line sets hold zero.\n";
    text += "@00000000\n";
    for (uint32_t w = 0; w < used; ++w) {
        const uint32_t word = uint32_t(memory[4 * w]) | uint32_t(memory[4 * w + 1]) << 8 |
                              uint32_t(memory[4 * w + 2]) << 16 | uint32_t(memory[4 * w + 3]) << 24;
        text += char('0' + ((word >> (2 * slice)) & 3));
        text += (w % 32 == 31 || w + 1 == used) ? '\n' : ' ';
    }
    return text;
}

}  // namespace nelto::processor_flow
