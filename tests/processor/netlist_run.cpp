#include "netlist_run.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "startup/package_images.h"
#include "startup/registration_list.h"

namespace processor_test {

namespace {

using nelto::testbench::ns;

constexpr const char* kUnit = "work_a_0815902788_0632001823";
constexpr uint8_t kZero = 2, kOne = 3;  // std_ulogic '0', '1'

std::string hex(uint32_t v, int digits) {
    char text[16];
    std::snprintf(text, sizeof text, "%0*x", digits, v);
    return text;
}

// The data root for a program whose initialisation files lie in `memory_root`/vesk/bram_init/:
// the block RAMs read them below the data root, so the design's own data files are linked in
// beside them.
std::string data_root_for(const std::string& memory_root) {
    namespace fs = std::filesystem;
    const fs::path source = NELTO_SOURCE_DIR;
    if (fs::equivalent(memory_root, source)) return memory_root;
    for (const char* tree : {"precompiled.exe.sim", "nelto_top_nelto_top_sch_tb_vesk_beh.exe.sim"}) {
        const fs::path link = fs::path(memory_root) / "vesk" / tree;
        if (!fs::exists(fs::symlink_status(link))) fs::create_directory_symlink(source / "vesk" / tree, link);
    }
    return memory_root;
}

}  // namespace

std::vector<Stimulus> read_stimulus(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error(path + ": cannot open the stimulus file");
    std::vector<Stimulus> out;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        std::istringstream fields(line);
        Stimulus s;
        std::string value;
        if (!(fields >> s.sample >> s.name >> value))
            throw std::runtime_error(path + ":" + std::to_string(number) + ": expected '<sample> <name> <hex value>'");
        s.value = uint32_t(std::stoul(value, nullptr, 16));
        out.push_back(s);
    }
    return out;
}

std::vector<Stimulus> default_stimulus() { return {{2, "reset", 0}}; }

NetlistRun::NetlistRun(const std::string& memory_root, std::vector<Stimulus> stimulus) : stimulus_(std::move(stimulus)) {
    bench_.set_data_root(data_root_for(memory_root));
    nelto::startup::register_all_units();
    nelto_fetch_package_images();
    bench_.elaborate(kUnit);
    stb_a_ = bench_.raw("io_stb_a");
    stb_b_ = bench_.raw("io_stb_b");
    rnw_ = bench_.raw("io_rnw");
    wdata_ = bench_.raw("io_wdata");
    gpio_ = bench_.raw("gpio");
    micro_set_ = bench_.raw("micro_set");
    micro_clr_ = bench_.raw("micro_clr");
    mult_go_ = bench_.raw("mult_go");
    ready_ = bench_.raw("ready");
    halted_ = bench_.raw("core_halted");
    bench_.set("clk", "0");
    bench_.set("reset", "1");
    bench_.set("io_rdata", "00000000");
    bench_.set("io_busy", "0");
}

int NetlistRun::bit(const uint8_t* value) const { return *value == kOne ? 1 : *value == kZero ? 0 : -1; }

bool NetlistRun::halted() const { return bit(halted_) == 1; }

uint8_t NetlistRun::read_value(uint8_t a) const {
    if (bit(stb_a_) == 0) return address_;
    switch (a) {
        case 0x00: return reg1_;
        case 0x01: return reg2_;
        case 0x02: case 0x03: case 0x04: case 0x05: return src_[a - 1];
        case 0x06: case 0x07: case 0x08: case 0x09: return digit_[10 - a];
        default: return 0xff;
    }
}

void NetlistRun::sample_and_answer() {
    const int stb_a = bit(stb_a_), stb_b = bit(stb_b_), rnw = bit(rnw_);
    uint8_t data = 0;
    bool data_known = true;
    for (int k = 0; k < 8; ++k) {  // io_wdata(7 downto 0): element 0 is bit 7
        const int b = bit(wdata_ + k);
        data_known = data_known && b >= 0;
        data = uint8_t(data << 1 | (b > 0));
    }
    int outputs = 0;
    const uint8_t* bits[8] = {gpio_, gpio_ + 1, gpio_ + 2, gpio_ + 3, micro_set_, micro_clr_, mult_go_, ready_};
    for (int k = 0; k < 8; ++k) {
        const int b = bit(bits[k]);
        outputs |= (b < 0 ? 0x100 : b << k);  // an unknown output shows as an impossible value
    }
    if (previous_stb_a_ == 0 && stb_a == 1 && rnw == 0) address_ = data;
    if (previous_stb_b_ == 0 && stb_b == 1 && rnw == 0) {
        if (address_ == 0x00) reg1_ = data;
        if (address_ == 0x01) reg2_ = data;
        lines_ += std::to_string(sample_) + " W " + hex(address_, 2) + " " + (data_known ? hex(data, 2) : "xx") + "\n";
    }
    if (rnw == 1) lines_ += std::to_string(sample_) + " R " + hex(address_, 2) + " " + hex(read_value(address_), 2) + "\n";
    if (rnw < 0 || stb_a < 0 || stb_b < 0) lines_ += std::to_string(sample_) + " bus lines unknown\n";
    if (outputs != previous_outputs_) lines_ += std::to_string(sample_) + " O " + hex(uint32_t(outputs), 2) + "\n";
    previous_stb_a_ = stb_a;
    previous_stb_b_ = stb_b;
    previous_outputs_ = outputs;
    for (; next_stimulus_ < stimulus_.size() && stimulus_[next_stimulus_].sample == sample_; ++next_stimulus_) {
        const Stimulus& s = stimulus_[next_stimulus_];
        if (s.name == "reset") bench_.set("reset", s.value & 1 ? "1" : "0");
        else if (s.name.size() == 4 && s.name.rfind("src", 0) == 0 && s.name[3] >= '1' && s.name[3] <= '4')
            src_[s.name[3] - '0'] = uint8_t(s.value);
        else if (s.name.size() == 6 && s.name.rfind("digit", 0) == 0 && s.name[5] >= '1' && s.name[5] <= '4')
            digit_[s.name[5] - '0'] = uint8_t(s.value);
        else if (s.name == "end") end_ = sample_ + 1;
        else throw std::runtime_error("unknown stimulus name '" + s.name + "'");
    }
    const uint8_t answer = rnw == 1 ? read_value(address_) : 0;
    std::string text;
    for (int k = 7; k >= 0; --k) text += (answer >> k & 1) ? '1' : '0';
    bench_.set("io_rdata", text);
    bench_.set("io_busy", stb_a == 0 || stb_b == 0 ? "1" : "0");
    ++sample_;
}

void NetlistRun::run(int samples, bool stop_on_halt) {
    while (sample_ < samples && sample_ < end_) {
        bench_.run_for(100 * ns);
        bench_.set("clk", "1");
        bench_.run_for(100 * ns);
        sample_and_answer();
        bench_.set("clk", "0");
        if (stop_on_halt && halted()) break;
    }
}

uint32_t NetlistRun::register_value(int r) const {
    uint32_t value = 0;
    for (int k = 0; k < 32; ++k) {
        // mem(32 downto 0): word r at element position 32 - r.
        const uint8_t* mem = bench_.raw("core_registers_bit_slice_" + std::to_string(k) + "_copy_1.mem");
        if (mem[32 - r] == kOne) value |= 1u << k;
    }
    return value;
}

std::string register_lines(const NetlistRun& run) {
    std::string text;
    for (int r = 1; r < 32; ++r) text += "x" + std::to_string(r) + " " + hex(run.register_value(r), 8) + "\n";
    return text;
}

std::string NetlistRun::transcript() const { return lines_ + register_lines(*this); }

}  // namespace processor_test
