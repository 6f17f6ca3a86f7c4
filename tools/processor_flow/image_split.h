// Splits a program image into the sixteen block RAM initialisation files of the processor's
// memory: 8192 words of 32 bits, file k holding bits 2k+1..2k of every word, one hexadecimal
// digit per word.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/processor_flow/elf_image.h"

namespace nelto::processor_flow {

constexpr uint32_t kMemoryBytes = 32768;
constexpr int kSlices = 16;
constexpr uint32_t kWords = kMemoryBytes / 4;

// The memory contents that the sections give (zero elsewhere). Throws FlowError naming the
// program file when the sections need more than the memory holds, or a section lies outside it.
std::vector<uint8_t> memory_image(const std::vector<ElfSection>& sections, const std::string& path);

// The program name written into every file's heading, a comment line: it must be one line of
// text without control characters (a line break would end the comment and make the rest of the
// name memory contents). Throws FlowError naming the name when it is empty or is not such text.
void check_program_name(const std::string& name);

// The text of initialisation file `slice` (0 to 15) for a memory image; `program` names the
// program in the file's heading (check_program_name).
std::string slice_file_text(const std::vector<uint8_t>& memory, int slice, const std::string& program);

// The file name of slice k: imem_slice_NN.hex.
std::string slice_file_name(int slice);

}  // namespace nelto::processor_flow
