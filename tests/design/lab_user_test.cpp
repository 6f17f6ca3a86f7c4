// The whole lab as its user drives it, in both positions of its mode switch: the top sheet under a
// test top that stands for the user (the testbench's clock and reset, switches and mode switch at
// the values the test gives, buttons pressed and released by the test), sampled once per cycle of
// the 5 MHz clock.
#include <algorithm>
#include <bitset>
#include <map>
#include <tuple>

#include "design_bench.h"
#include "engine/image_access.h"

namespace nelto::design::test {
namespace {

using testbench::us;

struct Switches {
    const char* sw_a;
    const char* sw_b;
    const char* sw_byte;
    const char* enable;
};

// The testbench's values, in processor mode.
constexpr Switches kTestbench{"0101", "0011", "10100101", "0"};

// The test top: the testbench's signals, each bound to the top sheet's port of its name (instance
// `dut`), and its clock as a process of the test. The switches, the mode switch and the reset
// start at their initial values; the test drives the buttons and the reset's release.
std::string user_top(const Switches& s) {
    const std::pair<std::string, std::string> kSignals[] = {
        {"clk", "0"},   {"sw_a", s.sw_a}, {"sw_b", s.sw_b}, {"sw_byte", s.sw_byte}, {"enable", s.enable},
        {"reset", "1"}, {"btn_1", "0"},   {"btn_2", "0"},   {"btn_3", "0"},         {"btn_4", "0"},
        {"btn_5", "0"}, {"btn_6", "0"},   {"btn_7", "0"}};
    std::string text = "format = 1\nunit = \"lab_user\"\nkind = \"architecture\"\nsource = \"lab_user\"\n"
                       "entity = \"lab_user\"\n";
    std::string ports;
    for (const auto& [name, initial] : kSignals) {
        const std::string type =
            initial.size() == 1 ? "std_logic" : "std_logic_vector(" + std::to_string(initial.size() - 1) + " downto 0)";
        text += "\n[[signals]]\nname = \"" + name + "\"\ntype = \"" + type + "\"\ninitial = \"" + initial + "\"\n";
        ports += (ports.empty() ? "" : ", ") + name + " = \"" + name + "\"";
    }
    return text + "\n[[processes]]\nname = \"clock\"\nwaits = []\ndrivers = [{ target = \"clk\" }]\n"
                  "\n[[instances]]\nname = \"dut\"\nunit = \"work_a_1059125696_3212880686\"\nports = { " +
           ports + " }\n";
}

// Where the clock process's record and driver lie in the test top's image.
struct ClockLayout {
    uint32_t process;
    uint32_t driver;
};

const ClockLayout& clock_layout() {
    static const ClockLayout layout = [] {
        using Kind = engine::LayoutItem::Kind;
        const engine::Layout l = engine::compute_layout(engine::parse_unit(user_top(kTestbench), "lab_user"));
        return ClockLayout{l.find(Kind::process, "clock")->offset, l.driver_offsets.at(0).at(0)};
    }();
    return layout;
}

// '0' for 4 ns, then '1' and '0' for 5 ns each, forever.
enum ClockStep : int32_t { kStart = 0, kRise = 1, kFall = 2 };
void user_clock(char* image) {
    auto& self = *reinterpret_cast<process_record*>(image + clock_layout().process);
    const bool rise = self.resume_point == kRise;
    qni::drive_one(image, clock_layout().driver, rise ? QNI_1 : QNI_0);
    qni_process_wait(&self, self.resume_point == kStart ? 4 * ns : 5 * ns);
    self.resume_point = rise ? kFall : kRise;
}
const auto user_processes = qni::make_process_table(&user_clock);

// The 5 MHz clock rises at 24 ns + 200k ns once the clock manager has locked (424 ns): a sample
// half a cycle later sees what every rising edge left.
constexpr int64_t kFirstSample = 124 * ns, kCycle = 200 * ns;

// A run of '1' samples of a one-bit signal: its first sample's time, its length in cycles, and
// the values of the watched results at its first sample.
struct Pulse {
    int64_t at;
    int cycles;
    std::map<std::string, std::string> results;
};

// The sequences' start and done lines, and the results and LEDs read when one of them rises.
const char* const kPulseLines[] = {"dut.multiply.go", "dut.bcd.start", "dut.multiply.done", "dut.bcd.done"};
const char* const kResults[] = {"dut.product", "dut.multiply.complement", "dut.bcd", "dut.count",
                                "dut.led_a",   "dut.cpu_led",             "dut.micro_led"};

class LabUser {
public:
    explicit LabUser(const Switches& switches) {
        register_program_units();
        bench.add_unit(user_top(switches), user_processes.entries);
        bench.elaborate("lab_user");
        at(200 * ns, "reset", "0");  // the testbench's release
    }

    // Sets `signal` to `value` at `time` (the run reaches it in order).
    void at(int64_t time, const std::string& signal, const std::string& value) {
        actions.emplace(time, std::pair{signal, value});
    }
    void press(const std::string& button, int64_t from, int64_t length) {
        at(from, button, "1");
        at(from + length, button, "0");
    }

    // Runs to `end`, applying the actions and sampling every cycle.
    void run_to(int64_t end) {
        while (bench.now() < end) {
            const int64_t sample = next_sample();
            const int64_t next = std::min({end, sample, actions.empty() ? end : actions.begin()->first});
            bench.run_for(next - bench.now());
            while (!actions.empty() && actions.begin()->first == bench.now()) {
                bench.set(actions.begin()->second.first, actions.begin()->second.second);
                actions.erase(actions.begin());
            }
            if (bench.now() == sample) take_sample();
        }
    }

    const std::vector<Pulse>& pulses(const char* line) { return pulses_[line]; }
    std::string get(const char* signal) const { return bench.get(signal); }
    ModelBench bench;

private:
    int64_t next_sample() const {
        const int64_t now = bench.now();
        return now < kFirstSample ? kFirstSample : kFirstSample + ((now - kFirstSample) / kCycle + 1) * kCycle;
    }
    void take_sample() {
        for (const char* line : kPulseLines) {
            const bool high = bench.get(line) == "1";
            auto& list = pulses_[line];
            if (high && was_high[line]) {
                ++list.back().cycles;
            } else if (high) {
                Pulse p{bench.now(), 1, {}};
                for (const char* result : kResults) p.results[result] = bench.get(result);
                list.push_back(p);
            }
            was_high[line] = high;
        }
    }
    std::multimap<int64_t, std::pair<std::string, std::string>> actions;
    std::map<std::string, std::vector<Pulse>> pulses_;
    std::map<std::string, bool> was_high;
};

// Processor mode (enable = '0'): button 1 pressed four times with sw_byte set 2 us before each
// press, once held 75 us (over four rounds of the firmware) and twice pressed again 25 us after a
// release; then buttons 2, 3 and 4 once each. The firmware reads the buttons once a round and
// pulses late in the round that sees the press. A round's length depends on sw_byte: with this
// test's values every round, pulses included, takes at most 24.4 us (x"A5"), so a press or a
// release of 25 us is always seen; a value from 80 to 99 or 170 to 199 makes the round with a
// pulse longer than 25 us, and a release of 25 us after it may be missed (docs/processor.md).
// Every press of button 1 gives one pulse of six cycles on the multiplier's
// go and the BCD converter's start (at the time the table states), one multiplier sequence (done
// 12 cycles after go rises) with the product and its complement for the switches of that moment
// (b = sw_a & sw_b = x"53" = 83), one BCD conversion (done 11 cycles after start rises) and one
// event count; the firmware shows the byte switches in decimal on led_a (or-ed with them).
struct ButtonOnePress {
    int64_t at, held, pulse_ns;
    const char* sw_byte;
    const char* product;     // sw_byte x 83
    const char* complement;  // -(sw_byte x 83)
    const char* bcd;
    const char* led_a;       // sw_byte or its tens and units in decimal
};
const ButtonOnePress kButtonOne[] = {
    {20 * us, 25 * us, 56'524, "10100101", "0011010101111111", "1100101010000001", "000101100101", "11100101"},
    {70 * us, 75 * us, 97'724, "00101010", "0000110110011110", "1111001001100010", "000001000010", "01101010"},
    {170 * us, 25 * us, 192'724, "11111111", "0101001010101101", "1010110101010011", "001001010101", "11111111"},
    {220 * us, 25 * us, 241'324, "00000111", "0000001001000101", "1111110110111011", "000000000111", "00000111"},
};
constexpr int64_t kButtonTwo = 270 * us, kButtonThree = 295 * us, kButtonFour = 320 * us, kEnd = 365 * us;

TEST(LabUser, InProcessorModeEveryPressOfButtonOneStartsOneMultiplicationOneConversionAndOneCount) {
    LabUser lab(kTestbench);
    for (const auto& p : kButtonOne) {
        lab.at(p.at - 2 * us, "sw_byte", p.sw_byte);
        lab.press("btn_1", p.at, p.held);
    }
    lab.press("btn_2", kButtonTwo, 25 * us);
    lab.press("btn_3", kButtonThree, 25 * us);
    lab.press("btn_4", kButtonFour, 25 * us);

    lab.run_to(kButtonTwo);
    for (const char* line : kPulseLines) ASSERT_EQ(lab.pulses(line).size(), std::size(kButtonOne)) << line;
    for (size_t k = 0; k < std::size(kButtonOne); ++k) {
        const ButtonOnePress& p = kButtonOne[k];
        SCOPED_TRACE("press " + std::to_string(k + 1) + " of button 1");
        const std::tuple<const char*, int, int64_t> kLines[] = {{"dut.multiply.go", 6, p.pulse_ns},
                                                                {"dut.bcd.start", 6, p.pulse_ns},
                                                                {"dut.multiply.done", 1, p.pulse_ns + 12 * 200},
                                                                {"dut.bcd.done", 1, p.pulse_ns + 11 * 200}};
        for (const auto& [line, cycles, at_ns] : kLines) {
            const Pulse& pulse = lab.pulses(line)[k];
            EXPECT_EQ(pulse.at, at_ns * ns) << line;
            EXPECT_EQ(pulse.cycles, cycles) << line;
        }
        const auto& go = lab.pulses("dut.multiply.go")[k].results;
        const auto& multiplied = lab.pulses("dut.multiply.done")[k].results;
        EXPECT_EQ(multiplied.at("dut.product"), p.product);
        EXPECT_EQ(multiplied.at("dut.multiply.complement"), p.complement);
        EXPECT_EQ(lab.pulses("dut.bcd.done")[k].results.at("dut.bcd"), p.bcd);
        EXPECT_EQ(multiplied.at("dut.count"), std::bitset<16>(k + 1).to_string());
        EXPECT_EQ(go.at("dut.led_a"), p.led_a);
        EXPECT_EQ(go.at("dut.micro_led"), "1");  // raised by the firmware at start
        // LEDs 3 .. 0 as the round before this press left them: buttons 4 .. 2 not pressed yet,
        // button 1's LED on after an odd number of presses (off, it shows the rounds).
        EXPECT_EQ(go.at("dut.cpu_led").substr(0, 3), "000");
        if (k % 2 == 1) {
            EXPECT_EQ(go.at("dut.cpu_led")[3], '1');
        }
    }

    // Buttons 2 to 4: each press toggles its LED; button 2 lowers the processor flag.
    const std::tuple<int64_t, const char*, const char*> kOthers[] = {
        {kButtonThree, "0", "001"}, {kButtonFour, "0", "011"}, {kEnd, "0", "111"}};
    for (const auto& [end, flag, leds] : kOthers) {
        lab.run_to(end);
        EXPECT_EQ(lab.get("dut.micro_led"), flag) << end / us << " us";
        EXPECT_EQ(lab.get("dut.cpu_led").substr(0, 3), leds) << end / us << " us";
    }
    for (const char* line : kPulseLines) EXPECT_EQ(lab.pulses(line).size(), std::size(kButtonOne)) << line;
    EXPECT_EQ(lab.get("dut.count"), "0000000000000100");
}

// Self-run mode (enable = '1'): the time base starts both sequences every 128 cycles (25.6 us),
// the multiplier with a go window of 4 cycles and the converter with a start window of 16; the
// processor still shows the switches on led_a. sw_a = 9, sw_b = 7: b = x"97" = -105;
// sw_byte = x"2A" = 42: product -4410, complement 4410, BCD 042, flags a > b and a >= b.
TEST(LabUser, InSelfRunModeTheTimeBaseStartsTheSequencesAndTheSwitchesShowOnTheLeds) {
    LabUser lab({"1001", "0111", "00101010", "1"});
    lab.run_to(52 * us);
    const std::tuple<const char*, int, int64_t> kExpected[] = {
        {"dut.multiply.go", 4, 19'924}, {"dut.bcd.start", 16, 23'124}, {"dut.multiply.done", 1, 21'924},
        {"dut.bcd.done", 1, 25'324}};
    for (const auto& [line, cycles, first_ns] : kExpected) {
        const auto& pulses = lab.pulses(line);
        ASSERT_EQ(pulses.size(), 2u) << line;
        EXPECT_EQ(pulses[0].at, first_ns * ns) << line;
        EXPECT_EQ(pulses[1].at - pulses[0].at, 25'600 * ns) << line;
        for (const auto& p : pulses) EXPECT_EQ(p.cycles, cycles) << line;
    }
    for (const auto& p : lab.pulses("dut.multiply.done")) {
        EXPECT_EQ(p.results.at("dut.product"), "1110111011000110");
        EXPECT_EQ(p.results.at("dut.multiply.complement"), "0001000100111010");
    }
    EXPECT_EQ(lab.pulses("dut.bcd.done")[1].results.at("dut.bcd"), "000001000010");
    EXPECT_EQ(lab.get("dut.count"), "0000000000000010");
    EXPECT_EQ(lab.get("dut.led_a"), "01101010");  // x"2A" or x"42"
    EXPECT_EQ(lab.get("dut.flag_led"), "1001");
}

}  // namespace
}  // namespace nelto::design::test
