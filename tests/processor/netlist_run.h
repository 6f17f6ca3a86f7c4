// The processor system's netlist (its data file, with the units of the program) run on the
// engine the way processor/sim/system_tb.v runs its RTL: the 5 MHz clock rises at 100 ns and
// every 200 ns after; at every falling edge (sample k after rising edge k) the run samples the
// outputs, writes the register-interface transactions and output changes to a transcript,
// applies the stimulus for that sample and answers the bus like the lab's interface.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/testbench/testbench.h"

namespace processor_test {

struct Stimulus {
    int sample;
    std::string name;   // reset, src1 .. src4, digit1 .. digit4, or end (the last sample)
    uint32_t value;
};

// Lines "<sample> <name> <hex value>"; throws std::runtime_error naming the file and line.
std::vector<Stimulus> read_stimulus(const std::string& path);

// Without a stimulus file, reset falls at sample 2.
std::vector<Stimulus> default_stimulus();

class NetlistRun {
public:
    // Elaborates the processor system with the block RAMs reading their initialisation files
    // from <memory root>/vesk/bram_init/ (names in the data are taken below the data root,
    // which is then <memory root>, with the design's data files linked in).
    explicit NetlistRun(const std::string& memory_root, std::vector<Stimulus> stimulus);

    // Runs up to `samples` samples (and no further than an "end" of the stimulus), or until the
    // core has halted when `stop_on_halt`.
    void run(int samples, bool stop_on_halt);

    bool halted() const;
    int samples() const { return sample_; }
    uint32_t register_value(int r) const;
    // The transcript as system_tb.v writes it, with the registers x1 .. x31 at the end.
    std::string transcript() const;

    nelto::testbench::TestBench& bench() { return bench_; }

private:
    void sample_and_answer();
    uint8_t read_value(uint8_t address) const;
    int bit(const uint8_t* value) const;  // 0, 1, or -1 for any other value

    nelto::testbench::TestBench bench_;
    std::vector<Stimulus> stimulus_;
    size_t next_stimulus_ = 0;
    int sample_ = 0;
    int end_ = 1 << 30;
    std::string lines_;
    const uint8_t *stb_a_, *stb_b_, *rnw_, *wdata_, *gpio_, *micro_set_, *micro_clr_, *mult_go_, *ready_, *halted_;
    uint8_t address_ = 0, reg1_ = 0, reg2_ = 0, src_[5] = {}, digit_[5] = {};
    int previous_stb_a_ = 1, previous_stb_b_ = 1, previous_outputs_ = 0;
};

// One line per register: "x<n> <8 hexadecimal digits>", as the RTL bench prints them.
std::string register_lines(const NetlistRun& run);

}  // namespace processor_test
