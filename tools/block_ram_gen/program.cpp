#include "tools/block_ram_gen/program.h"

#include <cstdio>

namespace nelto::block_ram_gen {

namespace {

constexpr int kDigitsPerLine = 64;

std::string hex8(uint32_t v) {
    char text[16];
    std::snprintf(text, sizeof text, "%08X", v);
    return text;
}

}  // namespace

const std::vector<Section>& program_sections() {
    static const std::vector<Section> sections = {
        {"data", 0x1000, 1024},
        {"code", 0x0000, 3072},
        {"vectors and stack", 0x1F00, 256},
    };
    return sections;
}

std::vector<uint32_t> program_words() {
    std::vector<uint32_t> words(kProgramWords, 0);
    Random random(kProgramSeed);
    for (const Section& s : program_sections())
        for (uint32_t a = s.start; a < s.start + s.words; ++a) words[a] = uint32_t(random.next() >> 32);
    return words;
}

std::string init_file_text(int slice, const std::vector<uint32_t>& program) {
    std::string text;
    char line[160];
    std::snprintf(line, sizeof line,
                  "// Test program for block RAM slice %02d of the soft processor: bits %d and %d of each 32-bit word.\n",
                  slice, 2 * slice + 1, 2 * slice);
    text += line;
    std::snprintf(line, sizeof line, "// Written by tools/block_ram_gen from the seed 0x%016llX; do not edit.\n",
                  static_cast<unsigned long long>(kProgramSeed));
    text += line;
    text += "/* One hexadecimal digit per word; an '@' line sets the next word's address. */\n";
    text += "/*\n";
    for (const Section& s : program_sections()) {
        std::snprintf(line, sizeof line, "   %s: %u words from address %s\n", s.name, s.words, hex8(s.start).c_str());
        text += line;
    }
    text += "   Words that no line sets hold zero.\n";
    text += "*/\n";
    for (const Section& s : program_sections()) {
        text += "@" + hex8(s.start) + "\n";
        text += std::string("// ") + s.name + "\n";
        std::string digits;
        for (uint32_t a = s.start; a < s.start + s.words; ++a) {
            digits += "0123"[(program[a] >> (2 * slice)) & 3];
            if (digits.size() == kDigitsPerLine) {
                text += digits + "\n";
                digits.clear();
            }
        }
        if (!digits.empty()) text += digits + "\n";
    }
    return text;
}

std::string test_program_file_name(int slice) {
    char name[64];
    std::snprintf(name, sizeof name, "tests/fixtures/bram/slice_%02d.hex", slice);
    return name;
}

std::string pattern_hex(size_t digits, uint32_t seed) {
    Random random(seed);
    std::string text;
    while (text.size() < digits) {
        uint64_t v = random.next();
        for (int k = 0; k < 16 && text.size() < digits; ++k, v >>= 4) text += "0123456789ABCDEF"[v & 15];
    }
    return text;
}

std::string test_init_file_text() {
    return "// A small initialisation file: comments, a block, '@' lines forward and back.\n"
           "/* one-line comment */\n"
           "/*\n"
           "@00000100\n"
           "FFFF\n"
           "*/\n"
           "1 2 3\n"        // words 0, 1, 2
           "@00000010\n"    // forward
           "3210\n"         // words 16 to 19
           "@00000008 A\n"  // back, with a word on the address line
           "5@00001FFF\n"   // word 9, then the last address
           "E\n";           // word 8191
}

}  // namespace nelto::block_ram_gen
