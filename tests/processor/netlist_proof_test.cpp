// The processor system's netlist is the processor: the firmware run on the netlist in the engine
// gives the same register-interface transactions, output changes and final registers as on the
// RTL (processor/proof/firmware_transcript.txt, written by processor/sim/run_firmware.sh and
// checked against the RTL by the ProcessorRtl.firmware_transcript test); instruction tests run
// on the netlist end with the registers they end with on the RTL.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "netlist_run.h"

namespace {

using processor_test::NetlistRun;

std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return in ? text.str() : "(cannot read " + path + ")";
}

// The lines of `text` that start with "x": the registers.
std::string register_part(const std::string& text) {
    std::istringstream in(text);
    std::string line, out;
    while (std::getline(in, line))
        if (!line.empty() && line[0] == 'x') out += line + "\n";
    return out;
}

void expect_no_reports(NetlistRun& run) {
    for (const auto& r : run.bench().reports()) ADD_FAILURE() << "report: " << r.message;
}

TEST(ProcessorNetlist, FirmwareGivesTheTranscriptOfTheRtl) {
    NetlistRun run(NELTO_SOURCE_DIR, processor_test::read_stimulus(NELTO_SOURCE_DIR "/processor/proof/stimulus.txt"));
    run.run(1 << 30, false);
    EXPECT_FALSE(run.halted());
    EXPECT_EQ(run.transcript(), read_file(NELTO_SOURCE_DIR "/processor/proof/firmware_transcript.txt"));
    expect_no_reports(run);
}

// Programs built by the ProcessorRtl tests (their work directories hold the initialisation
// files under vesk/bram_init/ and the RTL's final registers).
class InstructionTest : public testing::TestWithParam<const char*> {};

TEST_P(InstructionTest, EndsWithTheRegistersOfTheRtl) {
    const std::string work = std::string(PROCESSOR_RTL_WORK) + "/" + GetParam();
    NetlistRun run(work, processor_test::default_stimulus());
    run.run(20000, true);
    expect_no_reports(run);
    EXPECT_TRUE(run.halted());
    EXPECT_EQ(run.register_value(10), 0u) << "a0 names the failing case";
    EXPECT_EQ(run.register_value(11), 0x600du);
    EXPECT_EQ(processor_test::register_lines(run), register_part(read_file(work + "/result.txt")));
    EXPECT_EQ("samples " + std::to_string(run.samples()) + "\n",
              [&] {
                  std::istringstream in(read_file(work + "/result.txt"));
                  std::string line;
                  while (std::getline(in, line))
                      if (line.rfind("samples ", 0) == 0) return line + "\n";
                  return std::string("(no samples line)");
              }());
}

INSTANTIATE_TEST_SUITE_P(Subset, InstructionTest,
                         testing::Values("alu_register", "loads_stores", "branches", "jumps", "bus_access",
                                         "halt_misaligned_word"));

}  // namespace
