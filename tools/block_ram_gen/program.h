// A test program for the sixteen block RAM units of the design (32-bit words, 8,192 of them, 2
// bits per RAM) from a seeded generator, and its initialisation files
// (tests/fixtures/bram/slice_NN.hex), written with every form the file reader takes. The
// design's own files, vesk/bram_init/, hold the soft processor's firmware (processor/flow).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace nelto::block_ram_gen {

constexpr int kProgramWords = 8192;
constexpr uint64_t kProgramSeed = 0x6e656c746f2d6c61ull;

// A deterministic generator (xorshift64*), the same on every platform.
class Random {
public:
    explicit Random(uint64_t seed) : state_(seed ? seed : 1) {}
    uint64_t next() {
        state_ ^= state_ >> 12;
        state_ ^= state_ << 25;
        state_ ^= state_ >> 27;
        return state_ * 0x2545F4914F6CDD1Dull;
    }

private:
    uint64_t state_;
};

// A section of the program: consecutive words from a start address.
struct Section {
    const char* name;
    uint32_t start;
    uint32_t words;
};

// The program's sections, in the order the files list them (the data section comes first, so
// the files go back to a lower address with their second '@' line).
const std::vector<Section>& program_sections();

// The program: word address -> 32-bit word; words outside every section are 0.
std::vector<uint32_t> program_words();

// The test program's initialisation file for design slice k: bits 2k + 1 and 2k of every word,
// one hexadecimal digit per word.
std::string init_file_text(int slice, const std::vector<uint32_t>& program);

// Its name, 32 characters like the design's own files: tests/fixtures/bram/slice_NN.hex.
std::string test_program_file_name(int slice);

// n hexadecimal digits from a seed (initial-value vectors of the test units).
std::string pattern_hex(size_t digits, uint32_t seed);

// The small initialisation file of the test unit bram_test_2x2_file, and the words it sets
// (address -> 2-bit value) for its tests.
std::string test_init_file_text();

}  // namespace nelto::block_ram_gen
