// Elaboration: netlists, port collapsing, slices, package signals, elaboration calls and the
// faults that stop a design before it runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <sstream>

#include "fixtures/script_unit.h"
#include "platform/engine/data_files/data_file.h"
#include "platform/engine/core/diagnostics.h"
#include "platform/engine/layout/layout.h"
#include "platform/engine/core/registry.h"
#include "platform/engine/elaboration/nets.h"

using namespace fixture;
using nelto::engine::DataFileError;
using nelto::engine::LayoutItem;
using nelto::testbench::ns;
using nelto::testbench::TestBench;

namespace {

// Test fixture for most tests below. It calls clear_scripts both before and after each test, so a
// process body that one test puts into scripts[0] is not still there when the next test
// elaborates.
class Elaboration : public ::testing::Test {
protected:
    // Clearing here as well as in TearDown means a test starts with empty slots even if an earlier
    // test failed partway.
    void SetUp() override { clear_scripts(); }
    void TearDown() override { clear_scripts(); }
    // Shared bench for the single-design tests. Tests that loop over cases build a local TestBench
    // per case instead, so each case elaborates into fresh state.
    TestBench bench;
};

// A buffer: y <= a, zero delay; process slot 0. Its input has a default, so it may be left open.
const char* kBuffer = R"d(format = 1
unit = "fx_buf4"
kind = "architecture"
source = "fx_buf4.vhd"
entity = "fx_buf4"
[[ports]]
name = "a"
mode = "in"
type = "std_logic_vector(3 downto 0)"
initial = "UUUU"
[[ports]]
name = "y"
mode = "out"
type = "std_logic_vector(3 downto 0)"
initial = "UUUU"
[[processes]]
name = "copy"
waits = [["a"]]
drivers = [{ target = "y", port = true }]
)d";

// Body of process slot 0 for fx_buf4, run once per instance with that instance's image. It reads
// port a's current value and copies its 4 bytes, one per element of std_logic_vector(3 downto 0),
// into the pending transaction of driver copy_y. It then schedules that transaction and re-arms
// wait point copy_0. Driver and wait names are the process name joined with the target or the wait
// index.
void buffer_script(char* image) {
    auto* a = signal(image, "fx_buf4", "a");
    auto* y = driver(image, "fx_buf4", "copy_y");
    // Exactly 4 bytes: both ports are 4 std_logic elements stored one byte each, which the
    // raw-pointer checks below also rely on.
    std::memcpy(y->transaction->value_buffer, a->value, 4);
    // Commits the copied value as the driver's first transaction through the port fast path, so y
    // follows a with zero delay.
    qni_driver_first_trans_fast_port(y);
    // Wait points are disarmed before every call to the process, so without re-arming, a later
    // change of a would not wake it again.
    wait(image, "fx_buf4", "copy_0")->armed = 1;
}

// Two buffers map to 4-element slices of bus and out. With bus = "10100011" (7 downto 0), bus(3
// downto 0) = "0011" feeds lo and reaches out(4 to 7). bus(7 downto 4) = "1010" feeds hi and
// reaches out(0 to 3). Read 0 to 7, out is "10100011".
TEST_F(Elaboration, PortsCollapseOntoSlicesOfTheParentsNets) {
    // process_table_of(1) registers one process entry, matching fx_buf4's single [[processes]]
    // table. A count that differs is refused in the fault tests below.
    bench.add_unit(kBuffer, process_table_of(1));
    bench.add_unit(R"d(format = 1
unit = "fx_pair"
kind = "architecture"
source = "fx_pair.vhd"
entity = "fx_pair"
[[signals]]
name = "bus"
type = "std_logic_vector(7 downto 0)"
initial = "00000000"
[[signals]]
name = "out"
type = "std_logic_vector(0 to 7)"
[[instances]]
name = "lo"
unit = "fx_buf4"
ports = { a = "bus(3 downto 0)", y = "out(4 to 7)" }
[[instances]]
name = "hi"
unit = "fx_buf4"
ports = { a = "bus(7 downto 4)", y = "out(0 to 3)" }
)d");
    // Both instances share slot 0's script; each call receives its own instance image, so the
    // lookups inside it resolve per instance.
    scripts[0] = buffer_script;
    bench.elaborate("fx_pair");
    bench.set("bus", "10100011");
    // One nanosecond is enough for the zero-delay copies to run and their transactions to reach
    // the nets.
    bench.run_for(1 * ns);
    EXPECT_EQ(bench.get("lo.a"), "0011");
    EXPECT_EQ(bench.get("hi.a"), "1010");
    EXPECT_EQ(bench.get("out"), "10100011");
    // A full path with colons reaches the same port as the dotted relative form used above.
    EXPECT_EQ(bench.get(":fx_pair:hi:y"), "1010");
    // The port is the parent's storage: one net, no copy.
    EXPECT_EQ(bench.raw("lo.a"), bench.raw("bus") + 4);
}

// Actuals that are not signals still get storage. u's a is the literal "1Z0L" and v's a is the hex
// bit string x"9", four bits 1001. v's output is open yet keeps a net that can be read.
TEST_F(Elaboration, OpenAndConstantActualsGetNetsOfTheirOwn) {
    bench.add_unit(kBuffer, process_table_of(1));
    bench.add_unit(R"d(format = 1
unit = "fx_const"
kind = "architecture"
source = "fx_const.vhd"
[[signals]]
name = "r"
type = "std_logic_vector(3 downto 0)"
[[instances]]
name = "u"
unit = "fx_buf4"
ports = { a = "\"1Z0L\"", y = "r" }
[[instances]]
name = "v"
unit = "fx_buf4"
ports = { a = "x\"9\"", y = "open" }
)d");
    scripts[0] = buffer_script;
    bench.elaborate("fx_const");
    // No value is set. The processes' first calls during the run copy the constant inputs through
    // to r and v.y.
    bench.run_for(1 * ns);
    EXPECT_EQ(bench.get("r"), "1Z0L");
    EXPECT_EQ(bench.get("v.y"), "1001");
}

// No script is installed, and the bench is read straight after elaboration, before any process
// runs.
TEST_F(Elaboration, OutputPortDriverStartsFromThePortsInitialValue) {
    bench.add_unit(kBuffer, process_table_of(1));
    bench.add_unit(R"d(format = 1
unit = "fx_init"
kind = "architecture"
source = "fx_init.vhd"
[[signals]]
name = "r"
type = "std_logic_vector(3 downto 0)"
initial = "0000"
[[instances]]
name = "u"
unit = "fx_buf4"
ports = { y = "r" }
)d");
    bench.elaborate("fx_init");
    // r is declared with initial "0000", yet it reads "UUUU": the net's value comes from the
    // driver of u's out port, which starts from the port's own initial value.
    EXPECT_EQ(bench.get("r"), "UUUU");  // the driver's initial value, not the signal's
    // u.a is left out of the port map, so it takes its declared default "UUUU".
    EXPECT_EQ(bench.get("u.a"), "UUUU");
}

// A process waits on a package signal, named as package.signal. The package keeps one image: the
// memory handed out before elaboration is the one elaboration uses.
TEST_F(Elaboration, PackageSignalsAreReadAndWaitedOn) {
    bench.add_unit(R"d(format = 1
unit = "fx_gsr_pkg"
kind = "package"
source = "fx_gsr_pkg.vhd"
entity = "fx_gsr_pkg"
[[signals]]
name = "gsr"
type = "std_logic"
initial = "0"
)d");
    bench.add_unit(R"d(format = 1
unit = "fx_reader"
kind = "architecture"
source = "fx_reader.vhd"
[[signals]]
name = "seen"
type = "integer"
initial = 0
[[processes]]
name = "p0"
waits = [["fx_gsr_pkg.gsr"]]
drivers = [{ target = "seen" }]
)d",
                   process_table_of(1));
    // Counts calls of the reader's process. The lambda captures calls by reference, so it must not
    // outlive this test; TearDown clears the slot.
    int calls = 0;
    scripts[0] = [&](char* image) {
        ++calls;
        // Arms wait p0_0, the process's only wait point, which is on fx_gsr_pkg.gsr.
        wait(image, "fx_reader", "p0_0")->armed = 1;
    };
    // The package's memory can already be fetched once its unit is added, before any elaboration.
    char* pkg = qni_get_engine_memory("fx_gsr_pkg");
    ASSERT_NE(pkg, nullptr);
    bench.elaborate("fx_reader");
    // Elaboration bound the reader to the same package image rather than allocating a new one.
    EXPECT_EQ(bench.package_image("fx_gsr_pkg"), pkg);
    // The signal record sits in the package image at the offset the layout gives for gsr; its
    // value points at the element bytes.
    auto* gsr = reinterpret_cast<signal_record*>(pkg + offset("fx_gsr_pkg", LayoutItem::Kind::signal, "gsr"));
    EXPECT_EQ(*static_cast<uint8_t*>(gsr->value), logic('0'));
    bench.run_for(5 * ns);
    // gsr never changes, so only the initial call happens during 5 ns; a second call would mean
    // the wait fired without an event.
    EXPECT_EQ(calls, 1);
}

// ---- elaboration calls ------------------------------------------------------------------

int32_t sub_sum(char* image, int32_t a, int32_t b) { return image ? a + b : -1; }
// Returns a reversed copy of a vector in transient memory sized to the input's length. It sets the
// out bounds, in member order, to length-1, 0, -1 and length. The pattern "0011", held as bytes
// 2,2,3,3, comes back as bytes 3,3,2,2.
char* sub_reverse(char*, vector_bounds* out, char* data, vector_bounds* bounds) {
    auto* r = static_cast<char*>(qni_get_transient_memory(bounds->length));
    for (int32_t i = 0; i < bounds->length; ++i) r[i] = data[bounds->length - 1 - i];
    *out = {bounds->length - 1, 0, -1, bounds->length};
    return r;
}
// Reports a note whose text shows the value and whether the context pointer was non-null. In the
// test below, context is the address of constant total and value is the "sum" call's result 21,
// giving "checked 21 with context".
void sub_note(char*, char* context, int32_t value) {
    std::string text = "checked " + std::to_string(value) + (context ? " with context" : "");
    qni_report(text.data(), int32_t(text.size()), severity_note);
}
// Real result: 5.0 gives 2.5 in the test below.
double sub_half(char*, double x) { return x / 2; }
// Time values travel as int64_t: 7 ns comes back as 14 ns.
int64_t sub_twice(char*, int64_t t) { return 2 * t; }
// Returns 1 only when every element byte equals QNI_1. "1101" holds a '0', so the test's boolean
// ones becomes 0.
uint8_t sub_all_ones(char*, char* data, vector_bounds* bounds) {
    for (int32_t i = 0; i < bounds->length; ++i)
        if (data[i] != QNI_1) return 0;
    return 1;
}
// Divides by zero through the engine's mod helper. The elaboration call then reports "mod by zero"
// and stops the bench instead of returning a usable value.
int32_t sub_fail(char*, int32_t a) { return qni_vhdl_mod(a, 0); }
// Returns the byte at index, or 0 when index is past the text's length. Index 2 of "xyz" gives
// 'z'.
uint8_t sub_pick(char*, uint8_t index, char* text, vector_bounds* bounds) {
    return index < bounds->length ? uint8_t(text[index]) : 0;
}

// Positions in this table are the argument order: 0 sum, 1 reverse, 2 note, 3 half, 4 twice, 5
// all_ones, 6 fail, 7 pick. Units registering it declare subprograms = 8 to match its 8 entries.
const auto kSubprograms = qni::make_subprogram_table(&sub_sum, &sub_reverse, &sub_note, &sub_half, &sub_twice,
                                                     &sub_all_ones, &sub_fail, &sub_pick);

// Child whose own elaboration call, position 0 (sub_sum), adds parameter width to itself and
// stores the result in constant doubled. It therefore shows which width value the child saw when
// its calls ran.
const char* kChild = R"d(format = 1
unit = "fx_child"
kind = "architecture"
source = "fx_child.vhd"
subprograms = 8
[[parameters]]
name = "width"
type = "integer"
value = 1
[[constants]]
name = "doubled"
type = "integer"
value = 0
[[elaborate]]
table = "own"
position = 0
signature = "i(p,i,i)"
args = [{ image = "self" }, { param = "width" }, { param = "width" }]
result = { constant = "doubled" }
result_type = "integer"
)d";

// Each call's result lands in the target its result field names. Trace: sum(1, base 20) = 21 into
// total. The note reports 21. "0011" is reversed. 5.0 is halved to 2.5. 7 ns is doubled. "1101" is
// not all ones. Character 2 of "xyz" is picked. sum(21, 2) = 23 replaces the child's mapped width
// of 3.
TEST_F(Elaboration, CallsComputeConstantsVariablesAndChildParameters) {
    bench.add_unit(kChild, nullptr, kSubprograms.entries);
    bench.add_unit(R"d(format = 1
unit = "fx_calls"
kind = "architecture"
source = "fx_calls.vhd"
subprograms = 8
[[parameters]]
name = "base"
type = "integer"
value = 20
[[constants]]
name = "pattern"
type = "std_logic_vector(3 downto 0)"
value = "0011"
[[constants]]
name = "total"
type = "integer"
value = 0
[[constants]]
name = "reversed"
type = "std_logic_vector(3 downto 0)"
value = "UUUU"
[[variables]]
name = "half"
type = "real"
initial = 0.0
[[variables]]
name = "period"
type = "time"
initial = "0 ps"
[[variables]]
name = "ones"
type = "boolean"
initial = true
[[variables]]
name = "letter"
type = "character"
initial = "a"
[[instances]]
name = "u"
unit = "fx_child"
parameters = { width = 3 }
[[elaborate]]
name = "sum"
table = "own"
position = 0
signature = "i(p,i,i)"
args = [{ image = "self" }, { int = 1 }, { param = "base" }]
result = { constant = "total" }
result_type = "integer"
[[elaborate]]
table = "fx_calls_pkg"
position = 2
signature = "v(p,p,i)"
args = [{ image = "fx_calls_pkg" }, { constant = "total", address = true }, { result = "sum" }]
[[elaborate]]
table = "own"
position = 1
signature = "a(p,o,a)"
args = [{ image = "self" }, { constant = "pattern" }]
result = { constant = "reversed" }
result_type = "std_logic_vector(3 downto 0)"
[[elaborate]]
table = "own"
position = 3
signature = "r(p,r)"
args = [{ image = "self" }, { real = 5.0 }]
result = { constant = "half" }
result_type = "real"
[[elaborate]]
table = "own"
position = 4
signature = "t(p,t)"
args = [{ image = "self" }, { time = "7 ns" }]
result = { constant = "period" }
result_type = "time"
[[elaborate]]
table = "own"
position = 5
signature = "b(p,a)"
args = [{ image = "self" }, { vector = "1101" }]
result = { constant = "ones" }
result_type = "boolean"
[[elaborate]]
table = "own"
position = 7
signature = "b(p,b,a)"
args = [{ image = "self" }, { enum = 2 }, { string = "xyz" }]
result = { constant = "letter" }
result_type = "character"
[[elaborate]]
table = "own"
position = 0
signature = "i(p,i,i)"
args = [{ image = "self" }, { result = "sum" }, { int = 2 }]
result = { instance = "u", parameter = "width" }
result_type = "integer"
)d",
                   nullptr, kSubprograms.entries);
    // The package is added after the unit that calls into it; tables are looked up by name only
    // when fx_calls is elaborated.
    bench.add_unit(R"d(format = 1
unit = "fx_calls_pkg"
kind = "package"
source = "fx_calls_pkg.vhd"
subprograms = 8
)d",
                   nullptr, kSubprograms.entries);
    bench.elaborate("fx_calls");
    // Exactly one report, the note. None of the other calls reports anything.
    ASSERT_EQ(bench.reports().size(), 1u);
    EXPECT_EQ(bench.reports()[0].message, "checked 21 with context");
    // The report is attributed to the instance whose call produced it, the top fx_calls.
    EXPECT_EQ(bench.reports()[0].path, ":fx_calls:");
    // An empty path gives the top instance's image.
    char* top = bench.image("");
    // Address of a named item of unit inside a given instance image, using the layout offset for
    // that unit.
    auto at = [&](const char* unit, LayoutItem::Kind kind, const char* name, char* image) {
        return image + offset(unit, kind, name);
    };
    EXPECT_EQ(*reinterpret_cast<int32_t*>(at("fx_calls", LayoutItem::Kind::constant, "total", top)), 21);
    // Expected bytes are the std_logic positions of "1100", the reverse of "0011".
    EXPECT_EQ(std::string(at("fx_calls", LayoutItem::Kind::constant, "reversed", top), 4), std::string("\3\3\2\2", 4));
    EXPECT_EQ(*reinterpret_cast<double*>(at("fx_calls", LayoutItem::Kind::variable, "half", top)), 2.5);
    EXPECT_EQ(*reinterpret_cast<int64_t*>(at("fx_calls", LayoutItem::Kind::variable, "period", top)), 14 * ns);
    EXPECT_EQ(*at("fx_calls", LayoutItem::Kind::variable, "ones", top), 0);
    EXPECT_EQ(*at("fx_calls", LayoutItem::Kind::variable, "letter", top), 'z');
    // The child got width = 21 + 2 from the parent's call, and doubled it with its own.
    char* child = bench.image("u");
    EXPECT_EQ(*reinterpret_cast<int32_t*>(at("fx_child", LayoutItem::Kind::parameter, "width", child)), 23);
    EXPECT_EQ(*reinterpret_cast<int32_t*>(at("fx_child", LayoutItem::Kind::constant, "doubled", child)), 46);
}

// A subprogram that fails during elaboration does not throw a DataFileError. The bench ends up
// stopped, with the failure as its only report.
TEST_F(Elaboration, AFailingCallEndsTheRunBeforeAnyProcess) {
    bench.add_unit(R"d(format = 1
unit = "fx_bad_call"
kind = "architecture"
source = "fx_bad_call.vhd"
subprograms = 8
[[elaborate]]
table = "own"
position = 6
signature = "i(p,i)"
args = [{ image = "self" }, { int = 4 }]
)d",
                   nullptr, kSubprograms.entries);
    bench.elaborate("fx_bad_call");
    // stopped() shows the run was ended by the failing call rather than by an exception out of
    // elaborate.
    EXPECT_TRUE(bench.stopped());
    ASSERT_EQ(bench.reports().size(), 1u);
    EXPECT_NE(bench.reports()[0].message.find("mod by zero"), std::string::npos);
}

// A record {lo, hi} built in transient memory, and its sum.
struct Pair {
    // Two int32_t fields, 8 bytes with hi at offset 4. This is the layout the record type
    // descriptor in the test below is expected to report.
    int32_t lo, hi;
};
// Builds a Pair in transient memory and returns its address, the way a record result is handed
// back.
Pair* sub_make_pair(char*, int32_t lo, int32_t hi) {
    auto* pair = static_cast<Pair*>(qni_get_transient_memory(sizeof(Pair)));
    *pair = {lo, hi};
    return pair;
}
// Encodes both fields into one number: (7, 9) gives 709 and (4, 5) gives 405, so a swapped or
// stale field shows in the result.
int32_t sub_pair_sum(char*, const Pair* pair) { return pair->lo * 100 + pair->hi; }
// Position 0 makes a pair and position 1 sums one, matching subprograms = 2 in the unit below.
const auto kRecordSubprograms = qni::make_subprogram_table(&sub_make_pair, &sub_pair_sum);

// A record result lands in a record constant; a later call gets the held copy by address, as it
// gets a record constant with address = true.
TEST_F(Elaboration, RecordResultsAreCopiedAndPassedByAddress) {
    // Three calls: make (7, 9) into made; sum the held copy through result "p"; sum constant given
    // (4, 5) passed with address = true.
    bench.add_unit(R"d(format = 1
unit = "fx_records2"
kind = "architecture"
source = "fx_records2.vhd"
subprograms = 2
[[types]]
name = "pair"
type = "record(lo: integer, hi: integer)"
[[constants]]
name = "made"
type = "pair"
value = [0, 0]
[[constants]]
name = "given"
type = "pair"
value = [4, 5]
[[constants]]
name = "sum_made"
type = "integer"
value = 0
[[constants]]
name = "sum_given"
type = "integer"
value = 0
[[elaborate]]
name = "p"
table = "own"
position = 0
signature = "p(p,i,i)"
args = [{ image = "self" }, { int = 7 }, { int = 9 }]
result = { constant = "made" }
result_type = "pair"
[[elaborate]]
table = "own"
position = 1
signature = "i(p,p)"
args = [{ image = "self" }, { result = "p" }]
result = { constant = "sum_made" }
result_type = "integer"
[[elaborate]]
table = "own"
position = 1
signature = "i(p,p)"
args = [{ image = "self" }, { constant = "given", address = true }]
result = { constant = "sum_given" }
result_type = "integer"
)d",
                   nullptr, kRecordSubprograms.entries);
    bench.elaborate("fx_records2");
    char* top = bench.image("");
    // The made constant holds the copy taken from transient memory, at the layout offset of made.
    const auto* made = reinterpret_cast<const Pair*>(top + offset("fx_records2", LayoutItem::Kind::constant, "made"));
    EXPECT_EQ(made->lo, 7);
    EXPECT_EQ(made->hi, 9);
    // 7 * 100 + 9: the second call read the held copy through the first call's result.
    EXPECT_EQ(*reinterpret_cast<int32_t*>(top + offset("fx_records2", LayoutItem::Kind::constant, "sum_made")), 709);
    EXPECT_EQ(*reinterpret_cast<int32_t*>(top + offset("fx_records2", LayoutItem::Kind::constant, "sum_given")), 405);
    // The record type's descriptor lists its fields and their offsets.
    const auto* pair = reinterpret_cast<const qni_type*>(top + offset("fx_records2", LayoutItem::Kind::type, "pair"));
    // The type item in the image is a qni_type descriptor, not record data.
    EXPECT_EQ(pair->kind, QNI_TYPE_RECORD);
    // Size 8 and hi at offset 4 agree with Pair, which is what lets the callees' Pair pointers
    // read the held copy.
    EXPECT_EQ(pair->size, 8);
    ASSERT_EQ(pair->field_count, 2);
    EXPECT_EQ(pair->field_offsets[1], 4);
    EXPECT_EQ(pair->fields[1]->kind, QNI_TYPE_INTEGER);
}

// The callee's raw values: an integer, a byte, `length` bytes or integers of one value.
int32_t sub_same_int(char*, int32_t value) { return value; }
// Keeps only the low byte of value, so out-of-range positions such as 9 reach the one-byte targets
// unchanged.
uint8_t sub_same_byte(char*, int32_t value) { return uint8_t(value); }
// Fills length elements of Element with value in transient memory. It sets the out bounds, in
// member order, to 0, length-1, 1 and length, an ascending range. Instantiated for one-byte
// elements (std_logic positions) and for int32_t elements (integer arrays).
template <class Element>
char* sub_filled(char*, vector_bounds* out, int32_t length, int32_t value) {
    // The byte count is length times the element size, so the block matches what result_type must
    // declare.
    auto* r = static_cast<Element*>(qni_get_transient_memory(length * int32_t(sizeof(Element))));
    for (int32_t i = 0; i < length; ++i) r[i] = Element(value);
    *out = {0, length - 1, 1, length};
    return reinterpret_cast<char*>(r);
}
// Positions: 0 int, 1 byte, 2 byte array, 3 integer array, 4 pair. Units using it declare
// subprograms = 5.
const auto kRawSubprograms = qni::make_subprogram_table(&sub_same_int, &sub_same_byte, &sub_filled<uint8_t>,
                                                        &sub_filled<int32_t>, &sub_make_pair);

// A call's result is stored only where an assignment of it would be: every scalar within its
// target's subtype, an integer within its range, a one-byte value one of its type's positions
// (in a constant, in an array's elements and a record's fields, in a child's parameter). Any
// other value is the data file's fault, on the call's line, naming the target and the value.
TEST_F(Elaboration, CallResultsOutsideTheirTargetsSubtypeAreRefused) {
    // One target type with one call result. A case is tried both as the unit's own constant and as
    // a child's parameter, unless the target is a record.
    struct Case {
        const char* what;
        const char* type;   // the target's
        const char* value;  // its value in the data file
        const char* call;   // signature, args after the image, result_type
        const char* refusal;  // after "the call's result does not fit <target>: "; empty: stored
    };
    // Boundary cases on both sides. natural takes 0 but not -1. A range 0 to 3 takes its right
    // bound 3 but not 100. std_logic takes position 8 ('-') but not 9. Arrays and records report
    // the first offending element or field by index or name.
    const Case cases[] = {
        {"natural given -1", "natural", "0", "i(p,i)|{ int = -1 }|natural",
         "-1 is outside natural (0 to 2147483647)"},
        {"natural given 0", "natural", "5", "i(p,i)|{ int = 0 }|natural", ""},
        {"positive given 0", "positive", "1", "i(p,i)|{ int = 0 }|integer",
         "0 is outside positive (1 to 2147483647)"},
        {"a range given 100", "integer range 0 to 3", "0", "i(p,i)|{ int = 100 }|integer",
         "100 is outside integer range 0 to 3"},
        {"a range given its right bound", "integer range 0 to 3", "0", "i(p,i)|{ int = 3 }|integer", ""},
        {"a descending range given 4", "integer range 3 downto 0", "0", "i(p,i)|{ int = 4 }|integer",
         "4 is outside integer range 3 downto 0"},
        {"an enumeration given 3", "(idle, load, run)", "\"idle\"", "b(p,i)|{ int = 3 }|(idle, load, run)",
         "position 3 is outside (idle, load, run) (positions 0 to 2)"},
        {"an enumeration given its last", "(idle, load, run)", "\"idle\"", "b(p,i)|{ int = 2 }|(idle, load, run)", ""},
        {"a boolean given 2", "boolean", "false", "b(p,i)|{ int = 2 }|boolean",
         "position 2 is outside boolean (positions 0 to 1)"},
        {"a bit given 2", "bit", "\"0\"", "b(p,i)|{ int = 2 }|bit", "position 2 is outside bit (positions 0 to 1)"},
        {"a std_logic given 9", "std_logic", "\"U\"", "b(p,i)|{ int = 9 }|std_logic",
         "position 9 is outside std_logic (positions 0 to 8)"},
        {"a std_logic given '-'", "std_logic", "\"U\"", "b(p,i)|{ int = 8 }|std_logic", ""},
        {"a vector's elements given 9", "std_logic_vector(0 to 3)", "\"UUUU\"",
         "a(p,o,i,i)|{ int = 4 }, { int = 9 }|std_logic_vector(0 to 3)",
         "its value at (0), position 9, is outside std_logic (positions 0 to 8)"},
        {"an array's elements given -5", "array(0 to 2) of natural", "[0, 0, 0]",
         "a(p,o,i,i)|{ int = 3 }, { int = -5 }|array(0 to 2) of natural",
         "its value at (0), -5, is outside natural (0 to 2147483647)"},
        {"a record's field given 10", "record(lo: natural, hi: integer range 0 to 9)", "[0, 0]",
         "p(p,i,i)|{ int = 1 }, { int = 10 }|record(lo: natural, hi: integer range 0 to 9)",
         "its value at .hi, 10, is outside integer range 0 to 9"},
    };
    // Returns the n-th field of a '|'-separated case string. For "i(p,i)|{ int = -1 }|natural", n
    // = 1 gives "{ int = -1 }" and n = 2 gives "natural".
    const auto field = [](const char* text, int n) {
        std::string s = text;
        for (; n > 0; --n) s = s.substr(s.find('|') + 1);
        return s.substr(0, s.find('|'));
    };
    // Chooses the kRawSubprograms entry whose C shape fits the signature. Any other signature is a
    // one-byte element array, entry 2.
    const auto position_of = [](const std::string& signature) {
        return signature == "i(p,i)" ? 0 : signature == "b(p,i)" ? 1 : signature == "p(p,i,i)" ? 4 : 2;
    };
    for (const Case& c : cases) {
        // Each case runs twice: the result stored into the unit's own constant k, and into
        // parameter k of child instance u.
        for (const bool child : {false, true}) {
            const std::string signature = field(c.call, 0);
            // Record types are skipped for the child form, so the record case runs only as a
            // constant.
            if (child && signature == "p(p,i,i)") continue;  // records are no parameters
            SCOPED_TRACE(std::string(c.what) + (child ? ", a child's parameter" : ", a constant"));
            const std::string type = c.type;
            // An array of natural needs int32_t elements, so it moves from entry 2 to entry 3
            // (sub_filled<int32_t>).
            const int position = position_of(signature) + (type.find("of natural") != std::string::npos ? 1 : 0);
            // The same three-line declaration serves as the constant's body or as the child's
            // parameter, so both forms refuse against the same subtype.
            const std::string declaration = "name = \"k\"\ntype = \"" + type + "\"\nvalue = " + c.value + "\n";
            // A fresh bench per run, so units and images from one case never meet another's.
            TestBench local;
            if (child)
                local.add_unit("format = 1\nunit = \"fx_range_child\"\nkind = \"architecture\"\nsource = \"c.vhd\"\n"
                               "[[parameters]]\n" + declaration);
            // Constant form: 5 header lines, [[constants]] and 3 declaration lines put
            // [[elaborate]] on the tenth line. Child form: the 3-line instance puts it on the
            // ninth.
            const std::string text =
                "format = 1\nunit = \"fx_ranges\"\nkind = \"architecture\"\nsource = \"r.vhd\"\nsubprograms = 5\n" +
                (child ? "[[instances]]\nname = \"u\"\nunit = \"fx_range_child\"\n" : "[[constants]]\n" + declaration) +
                "[[elaborate]]\ntable = \"own\"\nposition = " + std::to_string(position) + "\nsignature = \"" +
                signature + "\"\nargs = [{ image = \"self\" }, " + field(c.call, 1) + "]\nresult = " +
                (child ? "{ instance = \"u\", parameter = \"k\" }" : "{ constant = \"k\" }") +
                "\nresult_type = \"" + field(c.call, 2) + "\"\n";
            // The callee table is the raw one, so the stored value is exactly the literal in the
            // case's args.
            local.add_unit(text, nullptr, kRawSubprograms.entries);
            const std::string refusal = c.refusal;
            try {
                local.elaborate("fx_ranges");
                // Reached only when elaboration accepted the result, which must mean the case
                // expected no refusal.
                EXPECT_EQ(refusal, "") << "stored";
            } catch (const DataFileError& e) {
                EXPECT_EQ(e.file(), "<text of fx_ranges>") << e.what();
                // the call's [[elaborate]]
                EXPECT_EQ(e.line(), std::count(text.begin(), text.begin() + long(text.find("[[elaborate]]")), '\n') + 1)
                    << e.what();
                EXPECT_EQ(e.item(), "k") << e.what();
                const std::string target = child ? "parameter 'k' of instance u" : "constant 'k'";
                // The detail names the target the same way in both forms, then the case's
                // explanation.
                EXPECT_EQ(e.detail(), "the call's result does not fit " + target + ": " + refusal) << e.what();
                // A refusal where the case expects the value to be stored fails here.
                EXPECT_NE(refusal, "") << e.what();
            }
        }
    }
}

// A memory as compiled code builds it: kWords words of kWordBits std_logic elements, each
// element `fill`, in transient memory; after a scratch block of its own that fills a chunk of
// the arena; or in static storage. A later callee counts its '1' elements, reading it with that
// same layout.
constexpr int32_t kWords = 4, kWordBits = 2;
// Builds kWords words of kWordBits one-byte elements: 8 bytes set to fill in transient memory.
// Bounds in member order are 3, 0, -1 and 4, so the callee reports 4 elements of 2 bytes. The
// tests pass fill 3, which makes all 8 bytes count as '1' (seen = 8).
char* sub_memory(char*, vector_bounds* out, int32_t fill) {
    auto* memory = static_cast<char*>(qni_get_transient_memory(kWords * kWordBits));
    std::memset(memory, fill, kWords * kWordBits);
    *out = {kWords - 1, 0, -1, kWords};
    return memory;
}
// Takes and zeroes a 100000-byte transient block first, so the result is allocated after it. The
// copy must still find the result's own block and its size.
char* sub_memory_after_scratch(char* image, vector_bounds* out, int32_t fill) {
    std::memset(qni_get_transient_memory(100000), 0, 100000);
    return sub_memory(image, out, fill);
}
// Same words in a function-local static array. The block was not taken from transient memory
// during the call, so elaboration cannot learn its size.
char* sub_static_memory(char*, vector_bounds* out, int32_t fill) {
    static char memory[kWords * kWordBits];
    std::memset(memory, fill, sizeof memory);
    *out = {kWords - 1, 0, -1, kWords};
    return memory;
}
// Reads exactly kWords * kWordBits bytes whatever result_type declared. A held copy shorter than 8
// bytes would be overread here.
int32_t sub_count_ones(char*, const char* memory) {
    return int32_t(std::count(memory, memory + kWords * kWordBits, char(QNI_1)));
}
// Positions 0 to 5: memory, memory after scratch, static memory, count ones, make pair, pair sum.
// The unit below declares subprograms = 6.
const auto kBuiltSubprograms = qni::make_subprogram_table(&sub_memory, &sub_memory_after_scratch, &sub_static_memory,
                                                          &sub_count_ones, &sub_make_pair, &sub_pair_sum);

// A result that the callee builds in memory (an array, a record by address) is copied only when
// result_type lays it out in exactly the block the callee built: wider elements or a larger
// record would be read past that block, narrower ones or a smaller record would leave the held
// copy short of what the next callee reads with its own layout. The refusal names the call's
// line and says both sizes. Elements of another kind but of the same size cannot be told apart
// here (only the compiled layout of a program's unit can); an array of records cannot be
// declared at all.
TEST_F(Elaboration, CallResultsAreReadOnlyAsTheCalleeBuiltThem) {
    // One result_type for call "w", and what a second call reading w's result should count.
    struct Case {
        const char* what;
        int position;             // the callee's, in kBuiltSubprograms
        const char* result_type;  // of the call named "w"
        const char* refusal;      // the message; empty: stored, and the next callee read it
        // Expected value of constant seen when stored: 8 ones for the words, 709 for pair (7, 9),
        // 0 when nothing reads.
        int seen = 0;             // what the next callee made of it
        // Text whose line a refusal must name: the call's name line, or the result_type line for a
        // type refused while reading.
        const char* at = "name = \"w\"";  // the text whose line the refusal names
        // When false, no second call is added, so a result with nothing to copy is never read.
        bool read = true;         // a later callee reads it
    };
    // Array result, out bounds and one integer argument, the shape of the memory builders.
    const std::string memory = "a(p,o,i)";
    const std::string words = " elements in 8 bytes, 2 bytes each, where result_type declares elements of ";
    // The sizes traced. std_logic_vector(7 downto 0) words need 4 * 8 = 32 bytes. Three-element
    // words need 12 and one-element words need 4. Integers need 16 and a three-field record needs
    // 12. All of these are refused against the 8 built bytes. bit_vector words are also 2 bytes
    // each and are stored. A null range (-1 downto 0) declares 0 bytes, so even static memory is
    // accepted.
    const Case cases[] = {
        {"words as the callee builds them", 0, "array(3 downto 0) of std_logic_vector(1 downto 0)", "", 8},
        {"words after a scratch block, in the arena's next chunk", 1,
         "array(3 downto 0) of std_logic_vector(1 downto 0)", "", 8},
        {"words of another kind of the same size", 0, "array(3 downto 0) of bit_vector(1 downto 0)", "", 8},
        {"wider words", 0, "array(3 downto 0) of std_logic_vector(7 downto 0)",
         "the callee returned 4 elements in 8 bytes, 2 bytes each, where result_type declares elements of "
         "array(7 downto 0) of std_ulogic, 8 bytes each"},
        {"words of three elements", 0, "array(3 downto 0) of std_logic_vector(2 downto 0)",
         "the callee returned 4 elements in 8 bytes, 2 bytes each, where result_type declares elements of "
         "array(2 downto 0) of std_ulogic, 3 bytes each"},
        {"narrower words", 0, "array(3 downto 0) of std_logic_vector(0 downto 0)",
         "the callee returned 4 elements in 8 bytes, 2 bytes each, where result_type declares elements of "
         "array(0 downto 0) of std_ulogic, 1 byte each"},
        {"integers for words of two bytes", 0, "array(3 downto 0) of integer",
         "the callee returned 4 elements in 8 bytes, 2 bytes each, where result_type declares elements of "
         "integer, 4 bytes each"},
        {"words in static storage", 2, "array(3 downto 0) of std_logic_vector(1 downto 0)",
         "the callee's result is not a block of transient memory taken in the call, so its size is unknown and it "
         "is not read"},
        {"words of no elements in static storage: nothing to read", 2,
         "array(3 downto 0) of std_logic_vector(-1 downto 0)", "", 0, "name = \"w\"", false},
        {"a record as the callee builds it", 4, "record(lo: integer, hi: integer)", "", 709},
        {"a record of a field more", 4, "record(lo: integer, hi: integer, more: integer)",
         "the callee returned a record of 8 bytes where result_type declares 12 bytes: "
         "record(0: integer; 4: integer; 8: integer; 12 bytes)"},
        {"a record of a field less", 4, "record(lo: integer)",
         "the callee returned a record of 8 bytes where result_type declares 4 bytes: record(0: integer; 4 bytes)"},
        {"an array of records", 0, "array(3 downto 0) of record(lo: integer, hi: integer)",
         "the element type record(lo: integer, hi: integer) must be a scalar or a constrained array", 0,
         "result_type"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Entry 4 is sub_make_pair, so its call takes two integers and returns a record address
        // instead of an array with bounds.
        const bool record = c.position == 4;
        // Call w, then, unless read is false, a second call passing w's result to sub_pair_sum
        // (entry 5) or sub_count_ones (entry 3) and storing the count in seen.
        const std::string text =
            "format = 1\nunit = \"fx_built\"\nkind = \"architecture\"\nsource = \"fx_built.vhd\"\nsubprograms = 6\n"
            "[[constants]]\nname = \"seen\"\ntype = \"integer\"\nvalue = 0\n"
            "[[elaborate]]\nname = \"w\"\ntable = \"own\"\nposition = " + std::to_string(c.position) +
            "\nsignature = \"" + (record ? "p(p,i,i)" : memory) + "\"\nargs = [{ image = \"self\" }, " +
            (record ? "{ int = 7 }, { int = 9 }" : "{ int = 3 }") + "]\nresult_type = \"" + c.result_type + "\"\n" +
            (!c.read ? std::string()
                     : "[[elaborate]]\ntable = \"own\"\nposition = " + std::string(record ? "5" : "3") +
                           "\nsignature = \"i(p," + (record ? "p" : "d") +
                           ")\"\nargs = [{ image = \"self\" }, { result = \"w\" }]\n" +
                           "result = { constant = \"seen\" }\nresult_type = \"integer\"\n");
        const std::string refusal = c.refusal;
        TestBench local;
        // add_unit is inside the try because a result_type that cannot be declared is refused
        // while the text is read, before elaboration.
        try {
            local.add_unit(text, nullptr, kBuiltSubprograms.entries);
            local.elaborate("fx_built");
            EXPECT_EQ(refusal, "") << "stored";
            // The second call's count proves the held copy carries the bytes the callee built, not
            // only that the copy was accepted.
            EXPECT_EQ(*reinterpret_cast<int32_t*>(local.image("") +
                                                  offset("fx_built", LayoutItem::Kind::constant, "seen")),
                      c.seen);
        } catch (const DataFileError& e) {
            // A type refused as the text is read, a call's result refused when the call has run.
            const bool read = std::string(c.at) == "result_type";
            EXPECT_EQ(e.file(), read ? "<test bench text>" : "<text of fx_built>") << e.what();
            // Counts newlines before the expected text, giving the 1-based line of the name or
            // result_type line.
            EXPECT_EQ(e.line(), std::count(text.begin(), text.begin() + long(text.find(c.at)), '\n') + 1) << e.what();
            EXPECT_EQ(e.item(), "w") << e.what();
            // The detail must contain the case's message. It may add more, such as the target or
            // the call's name.
            EXPECT_NE(e.detail().find(refusal), std::string::npos) << e.what();
            EXPECT_NE(refusal, "") << e.what();
        }
    }
}

// A call's faults name it one way in every message: by its name, else its target's, else its
// signature (an unnamed call was once named '').
TEST_F(Elaboration, CallsAreNamedAlikeInEveryFault) {
    // Three ways of naming one faulty call, each run on the same faulty call.
    const struct {
        const char* what;
        std::string fields;  // the call's own
        const char* label;
    } cases[] = {
        {"a named call", "name = \"w\"\n", "w"},
        {"an unnamed call with a target", "result = { constant = \"memory\" }\n", "memory"},
        {"an unnamed call without one", "", "a(p,o,i)"},
    };
    // The variable holds 3 words, but sub_memory returns 4. The count mismatch is reported at run
    // time with a stop, not thrown.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string text =
            "format = 1\nunit = \"fx_named\"\nkind = \"architecture\"\nsource = \"fx_named.vhd\"\nsubprograms = 6\n"
            "[[variables]]\nname = \"memory\"\ntype = \"array(2 downto 0) of std_logic_vector(1 downto 0)\"\n"
            "[[elaborate]]\n" + c.fields + "table = \"own\"\nposition = 0\nsignature = \"a(p,o,i)\"\n"
            "args = [{ image = \"self\" }, { int = 3 }]\nresult_type = \"array(2 downto 0) of std_logic_vector(1 downto 0)\"\n";
        TestBench local;
        local.add_unit(text, nullptr, kBuiltSubprograms.entries);
        local.elaborate("fx_named");
        // This fault stops the bench and reports. The loop relies on elaborate not throwing for
        // it.
        EXPECT_TRUE(local.stopped());
        ASSERT_EQ(local.reports().size(), 1u);
        // The label is the call's name if given, else its target's name, else its signature,
        // quoted the same way in the message.
        EXPECT_NE(local.reports()[0].message.find("elaboration call '" + std::string(c.label) +
                                                  "' returned 4 elements where 3 were expected"),
                  std::string::npos)
            << local.reports()[0].message;
    }
}

// ---- faults found while elaborating -------------------------------------------------------

TEST_F(Elaboration, DesignFaultsNameTheFileLineAndItem) {
    // One faulty top-level text, the process-table count to register for it, and the item and
    // message the DataFileError must carry.
    struct Case {
        const char* name;
        const char* top_text;
        // -1 registers no table, so a unit with processes gets the "no process table" fault.
        int processes;  // entries of the top's registered process table (-1: none)
        const char* item;
        const char* message;
    };
    const char* header = "format = 1\nunit = \"fx_bad\"\nkind = \"architecture\"\nsource = \"fx_bad.vhd\"\n";
    // Faults of fx_bad against fx_buf4. An 8-element actual on a 4-element port. A port or
    // parameter fx_buf4 lacks. A constant on an out port. A 2-element constant on a 4-element
    // port. Two out drivers on an unresolved signal. Process-table counts that disagree with the
    // text.
    std::vector<Case> cases = {
        {"unknown unit", "[[instances]]\nname = \"u\"\nunit = \"no_such_unit\"\n", -1, "u", "unknown unit"},
        {"width", "[[signals]]\nname = \"s\"\ntype = \"std_logic_vector(7 downto 0)\"\n"
                  "[[instances]]\nname = \"u\"\nunit = \"fx_buf4\"\nports = { a = \"s\" }\n",
         -1, "a", "width mismatch: port has 4 elements, actual 's' has 8"},
        {"type", "[[signals]]\nname = \"s\"\ntype = \"array(0 to 3) of integer\"\n"
                 "[[instances]]\nname = \"u\"\nunit = \"fx_buf4\"\nports = { a = \"s\" }\n",
         -1, "a", "type mismatch"},
        {"unknown port", "[[instances]]\nname = \"u\"\nunit = \"fx_buf4\"\nports = { b = \"open\" }\n", -1, "b",
         "has no port of this name"},
        {"constant on out", "[[instances]]\nname = \"u\"\nunit = \"fx_buf4\"\nports = { y = \"\\\"0000\\\"\" }\n", -1,
         "y", "cannot be associated with a constant"},
        {"bad constant", "[[instances]]\nname = \"u\"\nunit = \"fx_buf4\"\nports = { a = \"\\\"00\\\"\" }\n", -1, "a",
         ""},
        {"unresolved", "[[signals]]\nname = \"s\"\ntype = \"std_logic_vector(3 downto 0)\"\nresolved = false\n"
                       "[[instances]]\nname = \"u\"\nunit = \"fx_buf4\"\nports = { y = \"s\" }\n"
                       "[[instances]]\nname = \"v\"\nunit = \"fx_buf4\"\nports = { y = \"s\" }\n",
         -1, ":fx_bad:s", "not resolved but element 0 has 2 drivers"},
        {"unknown parameter", "[[instances]]\nname = \"u\"\nunit = \"fx_buf4\"\nparameters = { width = 3 }\n", -1,
         "width", "has no parameter of this name"},
        {"table length", "[[signals]]\nname = \"s\"\ntype = \"bit\"\n[[processes]]\nname = \"p\"\nwaits = []\ndrivers = []\n", 3,
         "fx_bad", "has 3 entries, the data file lists 1"},
        {"missing table", "[[signals]]\nname = \"s\"\ntype = \"bit\"\n[[processes]]\nname = \"p\"\nwaits = []\ndrivers = []\n", -1,
         "fx_bad", "no process table was registered"},
        {"extra table", "", 1, "fx_bad", "the data file lists no process"},
    };
    // A fresh bench per case, with fx_buf4 always available as the child.
    for (const Case& c : cases) {
        TestBench local;
        local.add_unit(kBuffer, process_table_of(1));
        std::string text = std::string(header) + c.top_text;
        try {
            // Registration is inside the try because table-count faults may surface when the unit
            // is added rather than when it is elaborated.
            local.add_unit(text, c.processes >= 0 ? process_table_of(c.processes) : nullptr);
            local.elaborate("fx_bad");
            // Reached only when neither registration nor elaboration threw.
            ADD_FAILURE() << c.name << ": no error";
        } catch (const DataFileError& e) {
            EXPECT_EQ(e.item(), c.item) << c.name << ": " << e.what();
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.name << ": " << e.what();
            // The message must also mention the faulty unit, fx_bad, wherever in it the fault
            // lies.
            EXPECT_NE(std::string(e.what()).find("fx_bad"), std::string::npos) << c.name << ": " << e.what();
        }
    }
}

// The kernel counts a process's wait points in 16 bits: a process of 65,535 is disarmed through
// its last before every call; one of more is refused where it is declared.
TEST_F(Elaboration, AProcessOfMoreWaitPointsThanTheKernelCountsIsRefused) {
    // Builds a process with `waits` wait points: waits-1 empty ones, then a last one on signal s.
    // In that text, the process's name is on the tenth line.
    const auto unit_of = [](size_t waits) {
        std::string text = "format = 1\nunit = \"fx_waits\"\nkind = \"architecture\"\nsource = \"fx_waits.vhd\"\n"
                           "[[signals]]\nname = \"s\"\ntype = \"std_logic\"\ninitial = \"0\"\n"
                           "[[processes]]\nname = \"many\"\nwaits = [";
        for (size_t w = 0; w + 1 < waits; ++w) text += "[], ";
        return text + "[\"s\"]]\ndrivers = []\n";
    };
    // Tries the largest count the engine takes, then one more. The refusal text shows the limit is
    // 65535.
    for (const size_t waits : {size_t(nelto::engine::kMaxWaitPoints), size_t(nelto::engine::kMaxWaitPoints) + 1}) {
        SCOPED_TRACE(waits);
        TestBench local;
        int calls = 0;
        // The first call arms only the last wait point, index waits-1; the second call arms none.
        scripts[0] = [&](char* image) {
            if (++calls == 1) wait(image, "fx_waits", "many_" + std::to_string(waits - 1))->armed = 1;
        };
        try {
            local.add_unit(unit_of(waits), process_table_of(1));
            local.elaborate("fx_waits");
            // Changing s wakes the process through wait point 65534, which only works if that
            // index survives the 16-bit count.
            local.set("s", "1");  // wakes it through its last wait point
            local.run_for(1 * ns);
            // If the kernel had not disarmed every wait point before the second call, this change
            // would cause a third call.
            local.set("s", "0");  // which its second call left disarmed
            local.run_for(1 * ns);
            // Exactly the initial call and the wake from s.
            EXPECT_EQ(calls, 2);
            EXPECT_LE(waits, nelto::engine::kMaxWaitPoints) << "accepted";
        } catch (const DataFileError& e) {
            EXPECT_GT(waits, nelto::engine::kMaxWaitPoints) << e.what();
            // The refusal names the process's name line in unit_of's text.
            EXPECT_EQ(e.line(), 10) << e.what();
            EXPECT_EQ(e.item(), "many") << e.what();
            EXPECT_NE(e.detail().find("the process has 65536 wait points; the engine takes at most 65535"),
                      std::string::npos)
                << e.what();
        }
    }
}

// The kernel's update list marks its entries above the element numbers, so a signal whose
// elements would be numbered 2^30 or beyond is refused where it is declared. The check itself
// is tried: no design reaches that many elements without gigabytes of them.
TEST(ElementNumbers, ASignalNumberedPastTheLimitIsRefused) {
    using nelto::engine::check_element_numbers;
    using nelto::engine::kElementLimit;
    // The declaration whose name and line the refusal must carry; the item being numbered is not
    // otherwise needed.
    nelto::engine::ObjectDecl decl;
    decl.name = "wide";
    decl.line = 12;
    // Starting 8 below the limit with 8 elements ends exactly at kElementLimit, which is still
    // accepted.
    EXPECT_NO_THROW(check_element_numbers(kElementLimit - 8, 8, "big.didat", decl));
    // A single signal may take the whole numbering range.
    EXPECT_NO_THROW(check_element_numbers(0, kElementLimit, "big.didat", decl));
    // Each pair ends one or more past the limit. The last adds UINT32_MAX to a uint64_t, so the
    // total is computed without wrapping and still exceeds 2^30.
    const std::pair<uint64_t, uint32_t> past[] = {
        {kElementLimit - 8, 9}, {0, kElementLimit + 1}, {kElementLimit, 1}, {kElementLimit - 1, UINT32_MAX}};
    // The message must show numbered + count as a 64-bit sum, and the limit 1073741824 (2^30).
    for (const auto& [numbered, count] : past) {
        SCOPED_TRACE(std::to_string(numbered) + " + " + std::to_string(count));
        try {
            check_element_numbers(numbered, count, "big.didat", decl);
            ADD_FAILURE() << "accepted";
        } catch (const DataFileError& e) {
            EXPECT_EQ(e.file(), "big.didat");
            EXPECT_EQ(e.line(), 12);
            EXPECT_EQ(e.item(), "wide");
            EXPECT_NE(e.detail().find("would have " + std::to_string(numbered + count) +
                                      " signal elements; the engine numbers at most 1073741824"),
                      std::string::npos)
                << e.what();
        }
    }
}

// ---- port association by mode ------------------------------------------------------------

// A child with one port of each mode (its process drives the out, inout and buffer ones), a
// child whose input has no default, a package with a signal, and a parent with one port of each
// mode, an input bus and three signals.
const char* kModesChild = R"d(format = 1
unit = "fx_modes"
kind = "architecture"
source = "fx_modes.vhd"
ports = [
  { name = "f_in", mode = "in", type = "std_logic", initial = "0" },
  { name = "f_out", mode = "out", type = "std_logic" },
  { name = "f_inout", mode = "inout", type = "std_logic" },
  { name = "f_buffer", mode = "buffer", type = "std_logic" },
]
[[processes]]
name = "drive"
waits = []
drivers = [{ target = "f_out" }, { target = "f_inout" }, { target = "f_buffer" }]
)d";
// Its only port is an in port with no initial value, so it has no default and must be associated.
const char* kModesNeedy = R"d(format = 1
unit = "fx_needy"
kind = "architecture"
source = "fx_needy.vhd"
ports = [{ name = "d", mode = "in", type = "std_logic" }]
)d";
// A package whose signal g serves as an actual from outside the package.
const char* kModesPackage = R"d(format = 1
unit = "fx_modes_pkg"
kind = "package"
source = "fx_modes_pkg.vhd"
signals = [{ name = "g", type = "std_logic" }]
)d";
// In the parent's text, a_buffer is on the ninth line, the signals on the twelfth, and the first
// appended instance's name and ports lines are the fourteenth and sixteenth. The cases' line
// numbers come from this layout.
const std::string kModesParent = R"d(format = 1
unit = "fx_outer"
kind = "architecture"
source = "fx_outer.vhd"
ports = [
  { name = "a_in", mode = "in", type = "std_logic", initial = "0" },
  { name = "a_out", mode = "out", type = "std_logic" },
  { name = "a_inout", mode = "inout", type = "std_logic" },
  { name = "a_buffer", mode = "buffer", type = "std_logic" },
  { name = "a_bus", mode = "in", type = "std_logic_vector(1 downto 0)", initial = "00" },
]
signals = [{ name = "s", type = "std_logic" }, { name = "t", type = "std_logic" }, { name = "r", type = "std_logic" }]
)d";

// The language's rules: an in port reads its actual, which must then be a signal or a port of
// mode in, inout or buffer; an out port drives it (a signal, a port of mode out or inout); an
// inout or buffer port takes a signal or a port of its own mode. An in port left open needs a
// default, and a signal with a buffer port on it has one source at most. Each refusal names
// the parent's file, the association's line and the formal.
TEST_F(Elaboration, PortsAreAssociatedByTheModeRules) {
    // One set of parent instances and the refusal expected from it. An empty item means
    // elaboration must succeed.
    struct Case {
        const char* what;
        std::string instances;  // the parent's instances
        std::string item;       // empty: it elaborates
        int line;               // of the parent's file: its first instance's port map is on line 16
        std::string message;
    };
    // An [[instances]] block of four lines; a port map given as empty text leaves every port out.
    auto inst = [](const std::string& label, const std::string& unit, const std::string& ports) {
        return "[[instances]]\nname = \"" + label + "\"\nunit = \"" + unit + "\"\nports = { " + ports + " }\n";
    };
    // A single fx_modes instance u with one formal mapped to one actual.
    auto one = [&](const std::string& formal, const std::string& actual) {
        return inst("u", "fx_modes", formal + " = \"" + actual + "\"");
    };
    // Builds the refusal for a port actual of a mode the formal's mode does not allow, ending with
    // the modes it does allow.
    auto refused = [](const std::string& formal_mode, const std::string& actual, const std::string& actual_mode,
                      const std::string& allowed) {
        return "a port of mode " + formal_mode + " cannot be associated with '" + actual + "', a port of mode " +
               actual_mode + " of this unit (only with a signal or a port of mode " + allowed + ")";
    };
    // Every formal mode is tried against every actual port mode, then elements, signals, open in
    // ports and buffer sources. An element of an in port keeps the in mode, so out and buffer
    // formals are refused on a_bus(1) and a_bus(0).
    const std::vector<Case> cases = {
        // a port of the parent as the actual: formal mode x actual mode
        {"in on in", one("f_in", "a_in"), "", 0, ""},
        {"in on out", one("f_in", "a_out"), "f_in", 16, refused("in", "a_out", "out", "in, inout or buffer")},
        {"in on inout", one("f_in", "a_inout"), "", 0, ""},
        {"in on buffer", one("f_in", "a_buffer"), "", 0, ""},
        {"out on in", one("f_out", "a_in"), "f_out", 16, refused("out", "a_in", "in", "out or inout")},
        {"out on out", one("f_out", "a_out"), "", 0, ""},
        {"out on inout", one("f_out", "a_inout"), "", 0, ""},
        {"out on buffer", one("f_out", "a_buffer"), "f_out", 16, refused("out", "a_buffer", "buffer", "out or inout")},
        {"inout on in", one("f_inout", "a_in"), "f_inout", 16, refused("inout", "a_in", "in", "inout")},
        {"inout on out", one("f_inout", "a_out"), "f_inout", 16, refused("inout", "a_out", "out", "inout")},
        {"inout on inout", one("f_inout", "a_inout"), "", 0, ""},
        {"inout on buffer", one("f_inout", "a_buffer"), "f_inout", 16, refused("inout", "a_buffer", "buffer", "inout")},
        {"buffer on in", one("f_buffer", "a_in"), "f_buffer", 16, refused("buffer", "a_in", "in", "buffer")},
        {"buffer on out", one("f_buffer", "a_out"), "f_buffer", 16, refused("buffer", "a_out", "out", "buffer")},
        {"buffer on inout", one("f_buffer", "a_inout"), "f_buffer", 16, refused("buffer", "a_inout", "inout", "buffer")},
        {"buffer on buffer", one("f_buffer", "a_buffer"), "", 0, ""},
        {"out on an element of an in port", one("f_out", "a_bus(1)"), "f_out", 16,
         refused("out", "a_bus(1)", "in", "out or inout")},
        // signals, the parent's own or a package's, take any mode
        {"buffer on an element of an in port", one("f_buffer", "a_bus(0)"), "f_buffer", 16,
         refused("buffer", "a_bus(0)", "in", "buffer")},
        {"every mode on signals", inst("u", "fx_modes", "f_in = \"s\", f_out = \"s\", f_inout = \"t\", f_buffer = \"r\""),
         "", 0, ""},
        {"in and out on a package signal", inst("u", "fx_modes", "f_in = \"fx_modes_pkg.g\", f_out = \"fx_modes_pkg.g\""),
         "", 0, ""},
        // an in port left open or out of the map: only with a default
        {"an in port with a default, left out", inst("u", "fx_modes", ""), "", 0, ""},
        {"an in port without a default, left out", inst("u", "fx_needy", ""), "d", 14,
         "instance u: a port of mode in without a default value cannot be left out of the port map"},
        {"an in port without a default, left open", inst("u", "fx_needy", "d = \"open\""), "d", 16,
         "instance u: a port of mode in without a default value cannot be left open"},
        {"an in port without a default, associated", inst("u", "fx_needy", "d = \"s\""), "", 0, ""},
        // one source on a signal with a buffer port
        {"a buffer port, the only source of its signal", one("f_buffer", "s"), "", 0, ""},
        {"two buffer ports on one signal", inst("u", "fx_modes", "f_buffer = \"s\"") + inst("v", "fx_modes", "f_buffer = \"s\""),
         ":fx_outer:s", 12, "a port of mode buffer lies on this signal, which allows one source, but element 0 has 2"},
        {"a buffer port and an out port on one signal",
         inst("u", "fx_modes", "f_out = \"s\"") + inst("v", "fx_modes", "f_buffer = \"s\""), ":fx_outer:s", 12,
         "a port of mode buffer lies on this signal"},
        {"another source on the parent's buffer port", inst("u", "fx_modes", "f_buffer = \"a_buffer\"") +
                                                          inst("v", "fx_modes", "f_buffer = \"a_buffer\""),
         ":fx_outer:a_buffer", 9, "a port of mode buffer lies on this signal"},
    };
    // Each case elaborates fx_outer as the top on a fresh bench holding the child units, the
    // package and the parent.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestBench local;
        local.add_unit(kModesChild, process_table_of(1));
        local.add_unit(kModesNeedy);
        local.add_unit(kModesPackage);
        // The parent text is the shared ports and signals plus this case's instances, which keeps
        // the line numbers above fixed.
        const std::string parent = kModesParent + c.instances;
        local.add_unit(parent);
        try {
            local.elaborate("fx_outer");
            // Success is right only for cases that name no item.
            EXPECT_TRUE(c.item.empty()) << "elaborated";
        } catch (const DataFileError& e) {
            EXPECT_EQ(e.item(), c.item) << e.what();
            EXPECT_NE(e.detail().find(c.message), std::string::npos) << e.what();
            EXPECT_EQ(e.file(), "<text of fx_outer>") << e.what();
            // Refusals name the line of the parent's text that holds the association, or the
            // signal's or instance's line for source and left-out faults.
            EXPECT_EQ(e.line(), c.line) << e.what();
        }
    }
}

// The same rules where the enclosing unit is itself an instance: each of its ports lies on the
// whole of a signal of the unit above it (and shares that signal's view), and is still the port
// whose mode counts, not the signal it lies on.
TEST_F(Elaboration, PortModeRulesHoldForPortsLyingOnTheirParentsSignals) {
    // Wraps fx_outer with each of its ports on a whole signal of the wrapper, so fx_outer's ports
    // now lie on another unit's nets.
    const std::string wrapper = R"d(format = 1
unit = "fx_wrap"
kind = "architecture"
source = "fx_wrap.vhd"
signals = [
  { name = "w_in", type = "std_logic" },
  { name = "w_out", type = "std_logic" },
  { name = "w_inout", type = "std_logic" },
  { name = "w_buffer", type = "std_logic" },
  { name = "w_bus", type = "std_logic_vector(1 downto 0)" },
]
[[instances]]
name = "o"
unit = "fx_outer"
ports = { a_in = "w_in", a_out = "w_out", a_inout = "w_inout", a_buffer = "w_buffer", a_bus = "w_bus" }
)d";
    struct Case {
        const char* formal;
        const char* actual;
        const char* refusal;  // empty: it elaborates
    };
    // The refusals match the direct test's: lying on a wrapper signal does not change the port's
    // own mode.
    const Case cases[] = {
        {"f_in", "a_out", "a port of mode in cannot be associated with 'a_out', a port of mode out"},
        {"f_out", "a_in", "a port of mode out cannot be associated with 'a_in', a port of mode in"},
        {"f_buffer", "a_inout", "a port of mode buffer cannot be associated with 'a_inout', a port of mode inout"},
        {"f_inout", "a_buffer", "a port of mode inout cannot be associated with 'a_buffer', a port of mode buffer"},
        {"f_out", "a_bus(1)", "a port of mode out cannot be associated with 'a_bus(1)', a port of mode in"},
        {"f_in", "a_inout", ""},
        {"f_out", "a_out", ""},
        {"f_inout", "a_inout", ""},
        {"f_buffer", "a_buffer", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.formal) + " on " + c.actual);
        TestBench local;
        local.add_unit(kModesChild, process_table_of(1));
        // fx_outer's text gets one instance, so the association sits on the sixteenth line as
        // before.
        local.add_unit(kModesParent + "[[instances]]\nname = \"u\"\nunit = \"fx_modes\"\nports = { " + c.formal +
                       " = \"" + c.actual + "\" }\n");
        local.add_unit(wrapper);
        try {
            // The wrapper is the top; the fault is still found inside fx_outer and reported
            // against its text.
            local.elaborate("fx_wrap");
            EXPECT_STREQ(c.refusal, "") << "elaborated";
        } catch (const DataFileError& e) {
            EXPECT_EQ(e.item(), c.formal) << e.what();
            EXPECT_NE(e.detail().find(c.refusal), std::string::npos) << e.what();
            EXPECT_NE(std::string(c.refusal), "") << e.what();
            EXPECT_EQ(e.file(), "<text of fx_outer>") << e.what();
            EXPECT_EQ(e.line(), 16) << e.what();
        }
    }
}

// Faults of the registrations and netlists that would otherwise call a wrong address or
// recurse without end: each is refused before anything is called.
TEST_F(Elaboration, CallsAndInstancesThatCannotBeMadeAreRefused) {
    // One unit text and whether kSubprograms is registered with it.
    struct Unit {
        std::string text;
        bool subprograms;  // registers kSubprograms
    };
    // Units to register, the top to elaborate, and the item and message of the expected
    // DataFileError.
    struct Case {
        const char* name;
        std::vector<Unit> units;
        const char* top;
        const char* item;
        const char* message;
    };
    // Header of a unit: the name doubles as the source file's stem.
    auto unit = [](const std::string& name, const std::string& kind, const std::string& body) {
        return "format = 1\nunit = \"" + name + "\"\nkind = \"" + kind + "\"\nsource = \"" + name + ".vhd\"\n" + body;
    };
    // An [[elaborate]] block calling the given table at the given position with the given argument
    // list.
    auto call = [](const std::string& table, int position, const std::string& signature, const std::string& args) {
        return "[[elaborate]]\ntable = \"" + table + "\"\nposition = " + std::to_string(position) +
               "\nsignature = \"" + signature + "\"\nargs = [" + args + "]\n";
    };
    auto instance = [](const std::string& label, const std::string& of) {
        return "[[instances]]\nname = \"" + label + "\"\nunit = \"" + of + "\"\n";
    };
    // Image of the calling unit plus two integers, the arguments of sub_sum at position 0.
    const std::string self_and_int = "{ image = \"self\" }, { int = 1 }, { int = 2 }";
    // The same arguments, but with a package's image first, for calls into a package's table.
    auto image_and_int = [](const std::string& package) {
        return "{ image = \"" + package + "\" }, { int = 1 }, { int = 2 }";
    };
    const std::string pkg_and_int = image_and_int("fx_pkg");
    // Each case needs its fault to be caught before the call. Declared counts above the registered
    // 8 entries. Positions past the table. Tables missing or registered for an architecture.
    // Result and parameter types that differ. Signatures whose C shape differs from the entry's
    // function. Instances that would contain their own unit.
    std::vector<Case> cases = {
        {"package declares more subprograms than it registered",
         {{unit("fx_pkg", "package", "subprograms = 1000\n"), true},
          {unit("fx_top", "architecture", call("fx_pkg", 999, "i(p,i,i)", pkg_and_int)), false}},
         "fx_top", "fx_pkg", "the registered subprogram table has 8 entries, the data file declares 1000"},
        {"package position past its table",
         {{unit("fx_pkg", "package", "subprograms = 8\n"), true},
          {unit("fx_top", "architecture", call("fx_pkg", 8, "i(p,i,i)", pkg_and_int)), false}},
         "fx_top", "i(p,i,i)", "position 8 is not in the subprogram table of fx_pkg (8 entries)"},
        {"package without a table",
         {{unit("fx_pkg", "package", ""), false},
          {unit("fx_top", "architecture", call("fx_pkg", 0, "i(p,i,i)", pkg_and_int)), false}},
         "fx_top", "i(p,i,i)", "fx_pkg registered no subprogram table"},
        {"a package that is not registered",
         {{unit("fx_top", "architecture", call("no_pkg", 0, "i(p,i,i)", image_and_int("no_pkg"))), false}},
         "fx_top", "i(p,i,i)", "unknown package 'no_pkg' (not registered)"},
        {"an architecture named as a package",
         {{unit("fx_leaf", "architecture", "subprograms = 8\n"), true},
          {unit("fx_top", "architecture", call("fx_leaf", 0, "i(p,i,i)", image_and_int("fx_leaf"))), false}},
         "fx_top", "i(p,i,i)", "'fx_leaf' is an architecture, not a package"},
        {"a child's parameter of another type than the result's",
         {{unit("fx_flagged", "architecture", "[[parameters]]\nname = \"flag\"\ntype = \"boolean\"\nvalue = false\n"),
           false},
          {unit("fx_top", "architecture",
                "subprograms = 8\n" + instance("u", "fx_flagged") + call("own", 0, "i(p,i,i)", self_and_int) +
                    "result = { instance = \"u\", parameter = \"flag\" }\nresult_type = \"integer\"\n"),
           true}},
         "fx_top", "flag", "the result's type, integer, is not the type of parameter 'flag' of instance u (boolean)"},
        {"signature of another function",
         {{unit("fx_top", "architecture",
                "subprograms = 8\n" + call("own", 0, "a(p,o,a)", "{ image = \"self\" }, { vector = \"01\" }")),
           true}},
         "fx_top", "a(p,o,a)", "signature 'a(p,o,a)' (C p(p,o,p,o)) does not fit entry 0 of the subprogram table of fx_top, a C function i(p,i,i)"},
        {"one argument too few for the function",
         {{unit("fx_top", "architecture", "subprograms = 8\n" + call("own", 0, "i(p,i)", "{ image = \"self\" }, { int = 1 }")),
           true}},
         "fx_top", "i(p,i)", "(C i(p,i)) does not fit entry 0"},
        {"a unit instantiating itself",
         {{unit("fx_top", "architecture", instance("u1", "fx_self")), false},
          {unit("fx_self", "architecture", instance("again", "fx_self")), false}},
         "fx_top", "again", "instance :fx_top:u1:again: of unit fx_self would contain itself (fx_self -> fx_self)"},
        {"a cycle through another unit",
         {{unit("fx_a", "architecture", instance("b", "fx_b")), false},
          {unit("fx_b", "architecture", instance("a", "fx_a")), false}},
         "fx_a", "a", "instance :fx_a:b:a: of unit fx_a would contain itself (fx_a -> fx_b -> fx_a)"},
        {"a wait on a signal of an unknown package",
         {{unit("fx_top", "architecture", "[[processes]]\nname = \"p\"\nwaits = [[\"no_pkg.gsr\"]]\ndrivers = []\n"), false}},
         "fx_top", "no_pkg.gsr", "unknown package 'no_pkg' (not registered)"},
    };
    // Every case builds a fresh bench, and each must throw from registration or elaboration.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestBench local;
        try {
            for (const Unit& u : c.units) {
                // Only units with processes get a one-entry process table, so the process-table
                // faults above do not mask the ones tested here.
                const bool has_process = u.text.find("[[processes]]") != std::string::npos;
                local.add_unit(u.text, has_process ? process_table_of(1) : nullptr,
                               u.subprograms ? kSubprograms.entries : nullptr);
            }
            local.elaborate(c.top);
            ADD_FAILURE() << "no error";
        } catch (const DataFileError& e) {
            EXPECT_EQ(e.item(), c.item) << e.what();
            EXPECT_NE(e.detail().find(c.message), std::string::npos) << e.what();
            // The line is checked only where the fault is not the package's own declaration.
            if (std::string(c.item) != "fx_pkg") {
                EXPECT_GT(e.line(), 0) << e.what();
            }
        }
    }
}

// ---- instances given as a table --------------------------------------------------------------

// `text` read as a unit whose instances, after the first `declared`, move into its instance
// table (one kind per unit and list of formals), each keeping its line; `first_actual`, when
// given, replaces the first port's actual of the last one (the table takes what the data-file
// reader would refuse).
nelto::engine::UnitData with_instance_table(const std::string& text, size_t declared,
                                            const char* first_actual = nullptr) {
    // Parses the text under the name fx_tab.net, which the table faults below report as their
    // file.
    nelto::engine::UnitData unit = nelto::engine::parse_unit(text, "fx_tab.net");
    // Kind id per shape, the unit name followed by the port formals and parameter names, so
    // instances of the same shape share one kind.
    std::map<std::string, uint32_t> kinds;
    for (size_t k = declared; k < unit.instances.size(); ++k) {
        const nelto::engine::InstanceDecl& inst = unit.instances[k];
        std::string shape = inst.unit;
        for (const auto& port : inst.ports) shape += " " + port.port;
        for (const auto& param : inst.parameters) shape += " " + param.name;
        auto kind = kinds.find(shape);
        // The first instance of a shape registers a kind from its declaration; later ones reuse
        // its id.
        if (kind == kinds.end()) kind = kinds.emplace(shape, unit.instance_table.add_kind(inst)).first;
        // Texts in the kind's order: the label, then each port's actual, then each parameter's
        // value.
        std::vector<std::string_view> texts{inst.name};
        for (const auto& port : inst.ports) texts.push_back(port.text);
        for (const auto& param : inst.parameters) texts.push_back(param.text);
        // Replaces the last instance's first actual. at(1) assumes that instance maps at least one
        // port.
        if (first_actual && k + 1 == unit.instances.size()) texts.at(1) = first_actual;
        // Each entry keeps the instance's line so faults found in the table can name it.
        unit.instance_table.add(kind->second, inst.line, texts);
    }
    // Keeps only the first `declared` instances as declarations; the rest exist only as table
    // entries.
    unit.instances.resize(declared);
    return unit;
}

// Like fx_pair, plus a third buffer mid reading bus(5 downto 2) with its output left out of the
// map.
const char* kTablePair = R"d(format = 1
unit = "fx_tab"
kind = "architecture"
source = "fx_tab.vhd"
entity = "fx_tab"
[[signals]]
name = "bus"
type = "std_logic_vector(7 downto 0)"
initial = "00000000"
[[signals]]
name = "out"
type = "std_logic_vector(0 to 7)"
[[instances]]
name = "lo"
unit = "fx_buf4"
ports = { a = "bus(3 downto 0)", y = "out(4 to 7)" }
[[instances]]
name = "hi"
unit = "fx_buf4"
ports = { a = "bus(7 downto 4)", y = "out(0 to 3)" }
[[instances]]
name = "mid"
unit = "fx_buf4"
ports = { a = "bus(5 downto 2)" }
)d";

TEST_F(Elaboration, InstancesOfATableElaborateAsDeclaredOnes) {
    // All three instances in the table, one declared and two in it, then all declared. Every split
    // must elaborate alike.
    for (size_t declared : {0, 1, 3}) {
        TestBench local;
        local.add_unit(kBuffer, process_table_of(1));
        scripts[0] = buffer_script;
        // Registers the parsed unit directly instead of its text, so the table built above is what
        // elaboration sees.
        nelto::engine::register_unit_data(with_instance_table(kTablePair, declared));
        local.elaborate("fx_tab");
        local.set("bus", "10100011");
        local.run_for(1 * ns);
        EXPECT_EQ(local.get("lo.a"), "0011") << declared;
        EXPECT_EQ(local.get("out"), "10100011") << declared;
        EXPECT_EQ(local.get(":fx_tab:hi:y"), "1010") << declared;
        // bus = "10100011" gives bus(5 downto 2) = "1000", which mid copies to its open output.
        EXPECT_EQ(local.get("mid.y"), "1000") << declared;
        // mid.a starts two bytes into bus, elements 7 and 6 coming first.
        EXPECT_EQ(local.raw("mid.a"), local.raw("bus") + 2) << declared;
        const qni_instance& root = *nelto::engine::engine().root;
        // Children keep declaration order whether they came from declarations or from the table.
        ASSERT_EQ(root.children.size(), 3u);
        EXPECT_EQ(root.children[1]->path, ":fx_tab:hi:") << declared;
        EXPECT_STREQ(reinterpret_cast<const image_header*>(root.children[2]->image)->path_name, ":fx_tab:mid:");
        // What served elaboration only is gone.
        EXPECT_TRUE(root.unit->instance_table.empty());
    }
}

// Elaboration gives the table's storage back, its string pool included, not only its entries.
TEST_F(Elaboration, ElaborationGivesBackAnInstanceTablesStorage) {
    TestBench local;
    local.add_unit(kBuffer, process_table_of(1));
    scripts[0] = buffer_script;
    nelto::engine::UnitData unit = with_instance_table(kTablePair, 0);
    // Texts long enough that the pool cannot stay in a string's own small buffer.
    unit.instance_table.reserve(unit.instance_table.size(), 4096);
    ASSERT_GE(unit.instance_table.held_bytes(), 4096u);
    nelto::engine::register_unit_data(std::move(unit));
    local.elaborate("fx_tab");
    // Zero held bytes means the pool's buffer was released too, not only the entries.
    EXPECT_EQ(nelto::engine::engine().root->unit->instance_table.held_bytes(), 0u);
}

// Faults in table instances report the file name given to parse_unit and the line the entry kept.
TEST_F(Elaboration, FaultsOfATablesInstancesNameItsLineAndItem) {
    struct Case {
        const char* instances;
        const char* table_actual;  // the first port's actual in the table, when not the text's
        int line;
        const char* item;
        const char* message;
    };
    // The declared instance ok sits on the header's ninth to eleventh lines, so the next
    // instance's name, the one moved to the table, is on the thirteenth.
    const char* header = "format = 1\nunit = \"fx_tab\"\nkind = \"architecture\"\nsource = \"fx_tab.vhd\"\n"
                         "[[signals]]\nname = \"s\"\ntype = \"std_logic_vector(7 downto 0)\"\n"
                         "[[instances]]\nname = \"ok\"\nunit = \"fx_buf4\"\nports = { a = \"s(3 downto 0)\" }\n";
    // Faults the table must report. A too-wide actual. An actual naming nothing. A slice past s's
    // range 7 downto 0. An unreadable reference, which names the instance. An unknown unit. An
    // unknown parameter.
    const Case cases[] = {
        {"[[instances]]\nname = \"u\"\nunit = \"fx_buf4\"\nports = { a = \"s\" }\n", nullptr, 13, "a",
         "width mismatch: port has 4 elements, actual 's' has 8"},
        {"[[instances]]\nname = \"u\"\nunit = \"fx_buf4\"\nports = { a = \"s\" }\n", "t", 13, "t",
         "no such port or signal in unit fx_tab"},
        {"[[instances]]\nname = \"u\"\nunit = \"fx_buf4\"\nports = { a = \"s\" }\n", "s(9 downto 6)", 13, "s",
         "slice out of the signal's range"},
        {"[[instances]]\nname = \"u\"\nunit = \"fx_buf4\"\nports = { a = \"s\" }\n", "s(3 downto", 13, "u",
         "bad signal reference"},
        {"[[instances]]\nname = \"u\"\nunit = \"fx_none\"\n", nullptr, 13, "u", "unknown unit 'fx_none'"},
        {"[[instances]]\nname = \"u\"\nunit = \"fx_buf4\"\nparameters = { width = 3 }\n", nullptr, 13, "width",
         "has no parameter of this name"},
    };
    for (const Case& c : cases) {
        TestBench local;
        local.add_unit(kBuffer, process_table_of(1));
        try {
            // With declared = 1, ok stays declared and u moves into the table with its replacement
            // actual, if any.
            nelto::engine::register_unit_data(
                with_instance_table(std::string(header) + c.instances, 1, c.table_actual));
            local.elaborate("fx_tab");
            ADD_FAILURE() << c.instances << ": no error";
        } catch (const DataFileError& e) {
            EXPECT_EQ(e.file(), "fx_tab.net") << e.what();
            EXPECT_EQ(e.line(), c.line) << e.what();
            EXPECT_EQ(e.item(), c.item) << e.what();
            EXPECT_NE(e.detail().find(c.message), std::string::npos) << e.what();
        }
    }
}

// ---- generated layout headers ---------------------------------------------------------------

TEST(Layout, GeneratedHeaderListsEveryItemAtTheEnginesOffset) {
    // Loads the fx_counter fixture from the source tree, naming it fx_counter.didat for messages.
    auto unit = nelto::engine::load_unit(std::string(NELTO_SOURCE_DIR) + "/tests/fixtures/engine/fx_counter.didat",
                                         "fx_counter.didat");
    // The header text is generated from the same layout the engine uses to place items in an
    // image.
    auto layout = nelto::engine::compute_layout(unit);
    std::string header = nelto::engine::layout_header_text(unit, layout);
    // Each expected line is an item's name with the offset the engine gives it, plus the image's
    // total size.
    for (const char* line : {"sig_clk = 64;", "sig_q = 80;", "proc_count = 96;", "wait_count_0 = 112;",
                             "drv_count_q = 128;", "param_mode = 144;", "const_wrap_text = 152;",
                             "const_error_text = 168;", "var_value = 192;", "image_size = 200;"})
        EXPECT_NE(header.find(line), std::string::npos) << line << "\n" << header;
    // Records come in the fixed order, then values, each 8-byte aligned.
    uint32_t previous = 0;
    // Offsets never decrease, and every one is a multiple of 8.
    for (const auto& item : layout.items) {
        EXPECT_GE(item.offset, previous);
        EXPECT_EQ(item.offset % 8, 0u);
        previous = item.offset;
    }
}

}  // namespace
