// The remote-laboratory interface: bus writes and reads, the busy flag, the input/output
// combinations and the display multiplexer. Its duty meters and registers are replaced by
// stand-ins without processes, so that the digits and sources can be set directly; one test
// runs them for real.
#include "design/process_tables.h"
#include "design/registrations.h"
#include "design_bench.h"

namespace nelto::design::test {
namespace {

constexpr const char* kInterface = "work_a_0210196036_3212880686";

constexpr std::string_view kDutyMeterStandIn = R"toml(
format = 1
unit = "work_a_3341522975_3212880686"
kind = "architecture"
source = "stand-in"
ports = [{ name = "pulse_in", mode = "in", type = "std_logic" }, { name = "clk", mode = "in", type = "std_logic" },
         { name = "level", mode = "out", type = "std_logic_vector(3 downto 0)" }]
)toml";

constexpr std::string_view kRegisterStandIn = R"toml(
format = 1
unit = "work_a_2838218548_3212880686"
kind = "architecture"
source = "stand-in"
ports = [{ name = "c", mode = "in", type = "std_logic" },
         { name = "d", mode = "in", type = "std_logic_vector(7 downto 0)" },
         { name = "q", mode = "out", type = "std_logic_vector(7 downto 0)" }]
)toml";

class InterfaceBench {
public:
    // With stand-ins for the children, from the data file or a variant of it.
    explicit InterfaceBench(const std::string& data_file = "") {
        bench.add_unit(kDutyMeterStandIn);
        bench.add_unit(kRegisterStandIn);
        build(data_file);
    }

    // With the real duty meters and registers.
    struct RealChildren {};
    explicit InterfaceBench(RealChildren) {
        for (auto* init : {&work_a_2598651374_3212880686_init, &work_a_0672956740_3212880686_init,
                           &work_a_3341522975_3212880686_init, &work_a_2838218548_3212880686_init})
            bench.register_unit(init);
        build("");
    }

    static InterfaceBench with_count(const std::string& count) {
        return InterfaceBench(
            replaced(data_file_text("0210196036_3212880686"), "\"00000000000000000\"", "\"" + count + "\""));
    }

    void strobe(const char* strobe, const char* rnw, const char* data) {
        bench.set("rnw", rnw);
        bench.set("data_in", data);
        bench.set(strobe, "0");
        bench.run_for(1 * ns);
        bench.set(strobe, "1");
        bench.run_for(1 * ns);
    }
    void write(const char* address, const char* data) {
        strobe("stb_a", "0", address);
        strobe("stb_b", "0", data);
    }
    std::string read(const char* address) {
        strobe("stb_a", "0", address);
        bench.set("rnw", "1");
        bench.run_for(1 * ns);
        return bench.get("dout");
    }

    ModelBench bench;

private:
    void build(const std::string& data_file) {
        if (data_file.empty())
            bench.register_unit(&work_a_0210196036_3212880686_init);
        else
            bench.add_unit(data_file, tables::remote_io_interface.entries);
        bench.elaborate(kInterface);
        for (const char* s : {"clk", "stb_a", "stb_b", "rnw"}) bench.set(s, s[0] == 'c' ? "0" : "1");
        bench.set("data_in", "00000000");
        bench.run_for(1 * ns);
    }
};

TEST(RemoteIoInterface, WritesReachOnlyTheAddressedRegister) {
    struct Row {
        const char* address;
        const char* data;
        const char* reg1;
        const char* reg2;
    };
    const Row kRows[] = {{"00000000", "01011010", "01011010", "00000000"},  // address 0: reg1
                         {"00000001", "11000011", "01011010", "11000011"},  // address 1: reg2
                         {"00000010", "11111111", "01011010", "11000011"},  // no register
                         {"10000000", "11111111", "01011010", "11000011"},
                         {"0000000X", "11111111", "01011010", "11000011"}};  // a metavalue address
    InterfaceBench b;
    for (const Row& r : kRows) {
        b.write(r.address, r.data);
        EXPECT_EQ(b.bench.get("reg1"), r.reg1) << r.address;
        EXPECT_EQ(b.bench.get("reg2"), r.reg2) << r.address;
    }
}

TEST(RemoteIoInterface, StrobesWriteOnlyWithReadNotWriteExactlyZero) {
    InterfaceBench b;
    b.write("00000000", "00001111");
    for (const char* rnw : {"1", "L", "H", "X"}) {
        b.strobe("stb_b", rnw, "11110000");
        EXPECT_EQ(b.bench.get("reg1"), "00001111") << rnw;
        b.strobe("stb_a", rnw, "00000001");
        EXPECT_EQ(b.bench.get("addr"), "00000000") << rnw;
    }
}

TEST(RemoteIoInterface, ReadsSelectTheAddressedSourceOrTheDefault) {
    InterfaceBench b;
    b.write("00000000", "00010001");
    b.write("00000001", "00100010");
    const std::pair<const char*, const char*> kSources[] = {
        {"src1", "00110011"}, {"src2", "01000100"}, {"src3", "01010101"}, {"src4", "01100110"}};
    for (const auto& [signal, value] : kSources) b.bench.set(signal, value);
    for (int k = 1; k <= 8; ++k) b.bench.set("nib" + std::to_string(k), std::string(k % 2 ? "1000" : "0111"));
    b.bench.set("nib7", "1111");
    const std::pair<const char*, const char*> kReads[] = {
        {"00000000", "00010001"}, {"00000001", "00100010"}, {"00000010", "00110011"}, {"00000011", "01000100"},
        {"00000100", "01010101"}, {"00000101", "01100110"}, {"00000110", "01111111"},  // digit 4 = nib8 & nib7
        {"00000111", "01111000"}, {"00001000", "01111000"}, {"00001001", "01111000"}, {"00001010", "11111111"},
        {"11111111", "11111111"}, {"0000000X", "11111111"}};
    for (const auto& [address, value] : kReads) EXPECT_EQ(b.read(address), value) << address;
}

TEST(RemoteIoInterface, DoutShowsTheAddressWhileTheAddressStrobeIsAssertedAndIdlesWhenNotReading) {
    InterfaceBench b;
    b.write("00000000", "10101010");
    b.bench.set("rnw", "1");
    b.bench.set("data_in", "00000111");
    b.bench.set("stb_a", "0");
    b.bench.run_for(1 * ns);
    EXPECT_EQ(b.bench.get("dout"), "00000000");  // the address register, not yet written
    b.bench.set("rnw", "0");
    b.bench.set("stb_a", "1");
    b.bench.run_for(1 * ns);  // this rising edge writes 7 while writing
    b.bench.set("rnw", "1");
    b.bench.set("stb_a", "0");
    b.bench.run_for(1 * ns);
    EXPECT_EQ(b.bench.get("dout"), "00000111");
    for (const char* rnw : {"0", "H", "X"}) {
        b.bench.set("rnw", rnw);
        b.bench.run_for(1 * ns);
        EXPECT_EQ(b.bench.get("dout"), "00000000") << rnw;
    }
}

TEST(RemoteIoInterface, BusyWhileEitherStrobeIsExactlyZero) {
    InterfaceBench b;
    const char* kValues[] = {"0", "1", "L", "H", "X", "U"};
    for (const char* a : kValues)
        for (const char* s : kValues) {
            b.bench.set("stb_a", a);
            b.bench.set("stb_b", s);
            b.bench.run_for(1 * ns);
            const bool busy = std::string(a) == "0" || std::string(s) == "0";
            EXPECT_EQ(b.bench.get("busy"), busy ? "1" : "0") << a << s;
        }
}

TEST(RemoteIoInterface, OutputsCombineInputsWithTheRegistersAndPassTheOthers) {
    InterfaceBench b;
    b.write("00000000", "00001111");
    b.write("00000001", "11100001");
    b.bench.set("in_a", "X1010000");
    b.bench.set("in_b", "10000");
    b.bench.set("pass8", "1100101Z");
    b.bench.set("pass1", "H");
    b.bench.set("pass2", "0");
    b.bench.run_for(1 * ns);
    EXPECT_EQ(b.bench.get("out_a"), "X1011111");
    EXPECT_EQ(b.bench.get("out_b"), "10001");  // in_b or reg2(4 downto 0)
    EXPECT_EQ(b.bench.get("pass8_out"), "1100101Z");
    EXPECT_EQ(b.bench.get("pass1_out"), "H");
    EXPECT_EQ(b.bench.get("pass2_out"), "0");
}

TEST(RemoteIoInterface, DisplayShowsTheDigitThatTheCountsTopTwoBitsSelect) {
    struct Row {
        const char* count_top;
        const char* anode;
        const char* seg;  // not digit k
    };
    const Row kRows[] = {{"00", "1110", "11111110"}, {"01", "1101", "11111101"}, {"10", "1011", "11111011"},
                         {"11", "0111", "11110111"}, {"X0", "0111", "11110111"}, {"0U", "0111", "11110111"},
                         {"L0", "0111", "11110111"}};
    for (const Row& r : kRows) {
        InterfaceBench b = InterfaceBench::with_count(std::string(r.count_top) + std::string(15, '0'));
        b.bench.set("nib1", "0001");  // digit k = 2**(k-1)
        b.bench.set("nib3", "0010");
        b.bench.set("nib5", "0100");
        b.bench.set("nib7", "1000");
        for (const char* n : {"nib2", "nib4", "nib6", "nib8"}) b.bench.set(n, "0000");
        b.bench.run_for(1 * ns);
        EXPECT_EQ(b.bench.get("anode"), r.anode) << r.count_top;
        EXPECT_EQ(b.bench.get("seg"), r.seg) << r.count_top;
    }
}

TEST(RemoteIoInterface, RefreshCountWrapsAndMovesToTheFirstDigit) {
    InterfaceBench b = InterfaceBench::with_count(std::string(17, '1'));
    b.bench.run_for(1 * ns);
    EXPECT_EQ(b.bench.get("anode"), "0111");
    clock_cycle(b.bench, "clk");
    EXPECT_EQ(b.bench.get("cnt"), std::string(17, '0'));
    EXPECT_EQ(b.bench.get("anode"), "1110");
    clock_cycle(b.bench, "clk");
    EXPECT_EQ(b.bench.get("cnt"), std::string(16, '0') + "1");
}

TEST(RemoteIoInterface, DutyMetersAndRegistersFeedTheReadableSources) {
    InterfaceBench b{InterfaceBench::RealChildren{}};
    b.bench.set("in_a", "10011001");
    b.bench.set("pass8", "00000000");
    for (int i = 0; i < 3 * 32 + 2; ++i) {  // pass8(0): a quarter duty; pass8(7): three quarters
        b.bench.set("pass8", std::string(i % 32 < 24 ? "1" : "0") + "000000" + (i % 32 < 8 ? "1" : "0"));
        clock_cycle(b.bench, "clk");
    }
    b.bench.set("pass8", "00000000");
    b.bench.run_for(1 * ns);
    EXPECT_EQ(b.read("00000010"), "10011001");  // src1: in_a, registered
    EXPECT_EQ(b.read("00001001"), "00000011");  // digit 1 = nib2 & nib1: 7/31 -> 3
    EXPECT_EQ(b.read("00000110"), "10110000");  // digit 4 = nib8 & nib7: 23/31 -> 11
}

}  // namespace
}  // namespace nelto::design::test
