// Run-time types: default values, array types and subtypes built in caller storage, record
// fields, and the storage helpers.
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cstring>

#include "engine/qni_services.h"
#include "engine/tables.h"
#include "platform/engine/core/failure.h"
#include "platform/engine/testbench/testbench.h"
#include "stdpkg_test_support.h"

using namespace stdpkg_test;
using nelto::engine::RunAborted;

namespace {

qni_type scalar(int32_t kind, int32_t size, uint64_t default_bits, const char* name) {
    qni_type t{};
    t.kind = kind;
    t.size = size;
    t.element_size = size;
    t.default_value = default_bits;
    t.name = name;
    return t;
}

qni_type array_of(const qni_type& element, vector_bounds bounds, bool constrained) {
    qni_type t{};
    t.kind = QNI_TYPE_ARRAY;
    t.element = &element;
    t.element_size = element.size;
    t.constrained = constrained ? 1 : 0;
    t.bounds = bounds;
    t.size = constrained ? element.size * bounds.length : 0;
    return t;
}

uint64_t bits_of(double d) {
    uint64_t b;
    std::memcpy(&b, &d, sizeof b);
    return b;
}

}  // namespace

TEST(Types, DefaultValuesOfScalarsArraysAndRecords) {
    const qni_type std_logic = scalar(QNI_TYPE_ENUM, 1, QNI_U, "std_logic");
    const qni_type character = scalar(QNI_TYPE_ENUM, 1, 0, "character");
    const qni_type integer = scalar(QNI_TYPE_INTEGER, 4, uint32_t(INT32_MIN), "integer");
    const qni_type natural = scalar(QNI_TYPE_INTEGER, 4, 0, "natural");
    const qni_type real = scalar(QNI_TYPE_REAL, 8, bits_of(-DBL_MAX), "real");
    const qni_type time = scalar(QNI_TYPE_TIME, 8, uint64_t(INT64_MIN), "time");

    uint8_t storage[64];
    std::memset(storage, 0xAB, sizeof storage);
    qni_type_set_default_value(&integer, storage, nullptr);
    int32_t i;
    std::memcpy(&i, storage, 4);
    EXPECT_EQ(i, INT32_MIN);
    EXPECT_EQ(storage[4], 0xAB);  // nothing beyond the value
    qni_type_set_default_value(&real, storage, nullptr);
    double d;
    std::memcpy(&d, storage, 8);
    EXPECT_EQ(d, -DBL_MAX);
    qni_type_set_default_value(&time, storage, nullptr);
    int64_t t;
    std::memcpy(&t, storage, 8);
    EXPECT_EQ(t, INT64_MIN);

    // A constrained std_logic_vector(7 downto 0): 'U' everywhere.
    const qni_type word = array_of(std_logic, {7, 0, -1, 8}, true);
    std::memset(storage, QNI_1, sizeof storage);
    qni_type_set_default_value(&word, storage, nullptr);
    EXPECT_EQ(logic_text(storage, 9), "UUUUUUUU1");

    // An unconstrained STRING takes its length from the bounds given.
    const qni_type string = array_of(character, {1, INT32_MAX, 1, 0}, false);
    std::memset(storage, 'x', sizeof storage);
    const vector_bounds five{5, 1, -1, 5};
    qni_type_set_default_value(&string, storage, &five);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(storage), 6), std::string("\0\0\0\0\0x", 6));

    // An array of two words, and a record of (natural, word).
    const qni_type two_words = array_of(word, {0, 1, 1, 2}, true);
    std::memset(storage, QNI_1, sizeof storage);
    qni_type_set_default_value(&two_words, storage, nullptr);
    EXPECT_EQ(logic_text(storage, 17), std::string(16, 'U') + "1");

    const qni_type* fields[] = {&natural, &word};
    const int32_t offsets[] = {0, 4};
    qni_type record{};
    record.kind = QNI_TYPE_RECORD;
    record.size = 12;
    record.fields = fields;
    record.field_offsets = offsets;
    record.field_count = 2;
    std::memset(storage, 0x33, sizeof storage);
    qni_type_set_default_value(&record, storage, nullptr);
    std::memcpy(&i, storage, 4);
    EXPECT_EQ(i, 0);
    EXPECT_EQ(logic_text(storage + 4, 8), "UUUUUUUU");

    // Access and file values start null; a null type or storage is ignored.
    qni_type access{};
    access.kind = QNI_TYPE_ACCESS;
    access.size = 8;
    std::memset(storage, 0x77, sizeof storage);
    qni_type_set_default_value(&access, storage, nullptr);
    EXPECT_EQ(storage[0] | storage[7], 0);
    EXPECT_EQ(storage[8], 0x77);
    qni_type_set_default_value(nullptr, storage, nullptr);
    qni_type_set_default_value(&access, nullptr, nullptr);
}

TEST(Types, RunTimeArrayTypesAsTheProductTablesBuildThem) {
    const qni_type bit = scalar(QNI_TYPE_ENUM, 1, 0, "bit");
    const qni_type integer = scalar(QNI_TYPE_INTEGER, 4, uint32_t(INT32_MIN), "integer");
    qni_type bit_vector = array_of(bit, {0, INT32_MAX, 1, 0}, false);

    // t_prodDummyElemSubtype: BIT_VECTOR(p - 1 downto 0), p = 5.
    qni_type element_subtype;
    const vector_bounds element_bounds{4, 0, -1, 5};
    qni_create_subtype(&element_subtype, "t_prodDummyElemSubtype", &bit_vector, &element_bounds, 23);
    EXPECT_TRUE(same_bounds(element_subtype.bounds, element_bounds));
    EXPECT_EQ(element_subtype.size, 5);
    EXPECT_EQ(element_subtype.constrained, 1);

    // t_prodBase: unconstrained array of it indexed by INTEGER; t_prod: (0 to 3).
    qni_type integer_type = integer;
    integer_type.bounds = {INT32_MIN, INT32_MAX, 1, 0};
    qni_type base;
    qni_create_unconstr_array_type(&base, "t_prodBase", &element_subtype, 1, &integer_type);
    EXPECT_EQ(base.kind, QNI_TYPE_ARRAY);
    EXPECT_EQ(base.constrained, 0);
    EXPECT_EQ(base.element, &element_subtype);
    EXPECT_EQ(base.element_size, 5);
    qni_type table;
    const vector_bounds table_bounds{0, 3, 1, 0};  // the length is computed from the range
    qni_create_subtype(&table, "t_prod", &base, &table_bounds, 2);
    EXPECT_EQ(table.bounds.length, 4);
    EXPECT_EQ(table.size, 20);
    EXPECT_STREQ(table.name, "t_prod");

    std::vector<uint8_t> storage(21, 9);
    qni_type_set_default_value(&table, storage.data(), nullptr);
    EXPECT_EQ(std::count(storage.begin(), storage.begin() + 20, 0), 20);
    EXPECT_EQ(storage[20], 9);
    qni_delete_type(&table, 2);

    // A null range gives an empty subtype.
    const vector_bounds null_range{1, 0, 1, 0};
    qni_create_subtype(&table, "num_al_type", &base, &null_range, 2);
    EXPECT_EQ(table.bounds.length, 0);
    EXPECT_EQ(table.size, 0);
    qni_delete_type(&table, 2);
}

// Subtypes of kind 2 are counted as they are built and deleted; deleting one twice, or one that
// was never built, ends the run. Other kinds are not tracked.
TEST(Types, SubtypesOfKind2AreDeletedOnce) {
    nelto::testbench::TestBench bench;  // a clean engine
    auto& e = nelto::engine::engine();
    const qni_type bit = scalar(QNI_TYPE_ENUM, 1, 0, "bit");
    const qni_type bit_vector = array_of(bit, {0, INT32_MAX, 1, 0}, false);
    const vector_bounds b{3, 0, -1, 4};
    qni_type element, first, second;
    qni_create_subtype(&element, "element", &bit_vector, &b, 23);
    qni_create_subtype(&first, "first", &bit_vector, &b, 2);
    qni_create_subtype(&second, "second", &bit_vector, &b, 2);
    EXPECT_EQ(e.subtypes_built, 2u);
    EXPECT_EQ(e.live_subtypes.size(), 2u);
    qni_delete_type(&second, 2);
    qni_delete_type(&first, 2);
    qni_delete_type(&element, 23);  // nothing to do
    EXPECT_EQ(e.subtypes_deleted, 2u);
    EXPECT_TRUE(e.live_subtypes.empty());

    ReportCapture reports;
    EXPECT_THROW(qni_delete_type(&first, 2), RunAborted);
    EXPECT_EQ(reports.count(severity_failure), 1);
}

// A subprogram that the engine calls while it elaborates, or a process, that returns still
// holding a subtype of kind 2 ends the run with a failure naming what it kept.
TEST(Types, ASubtypeKeptPastItsSubprogramEndsTheRun) {
    static qni_type kept;
    struct Keeper {
        static int32_t keep(char*, int32_t n) {
            static const qni_type bit = scalar(QNI_TYPE_ENUM, 1, 0, "bit");
            static const qni_type bit_vector = array_of(bit, {0, INT32_MAX, 1, 0}, false);
            const vector_bounds b{1, n, 1, n};
            qni_create_subtype(&kept, "kept", &bit_vector, &b, 2);
            return n;
        }
        static void process(char*) { keep(nullptr, 2); }
    };
    const auto subprograms = qni::make_subprogram_table(&Keeper::keep);
    const auto processes = qni::make_process_table(&Keeper::process);
    const std::string head = "format = 1\nkind = \"architecture\"\nsource = \"k.vhd\"\nsubprograms = 1\n";
    {
        nelto::testbench::TestBench bench;
        bench.add_unit(head + "unit = \"keeps_in_call\"\n[[elaborate]]\ntable = \"own\"\nposition = 0\n"
                              "signature = \"i(p,i)\"\nargs = [{ image = \"self\" }, { int = 4 }]\n",
                       nullptr, subprograms.entries);
        bench.elaborate("keeps_in_call");
        EXPECT_TRUE(bench.stopped());
        ASSERT_EQ(bench.reports().size(), 1u);
        EXPECT_NE(bench.reports()[0].message.find("returned without giving back 1 run-time subtype(s)"),
                  std::string::npos)
            << bench.reports()[0].message;
    }
    {
        nelto::testbench::TestBench bench;
        bench.add_unit(head + "unit = \"keeps_in_process\"\n[[processes]]\nname = \"p\"\nwaits = []\ndrivers = []\n", processes.entries,
                       subprograms.entries);
        bench.elaborate("keeps_in_process");
        bench.run_for(1000);
        ASSERT_EQ(bench.reports().size(), 1u);
        EXPECT_NE(bench.reports()[0].message.find("process p returned without giving back 1 run-time subtype(s)"),
                  std::string::npos)
            << bench.reports()[0].message;
        EXPECT_TRUE(nelto::engine::engine().live_subtypes.empty());
    }
}

TEST(Types, RecordFieldLookUp) {
    qni_type coefficient{};
    coefficient.kind = QNI_TYPE_ARRAY;
    coefficient.bounds = {1, 64, 1, 64};
    const qni_type* fields[] = {nullptr, &coefficient};
    qni_type record{};
    record.kind = QNI_TYPE_RECORD;
    record.name = "mult_config";
    record.fields = fields;
    record.field_count = 2;
    EXPECT_EQ(qni_record_get_element_type(&record, 1), &coefficient);

    ReportCapture reports;
    EXPECT_THROW(qni_record_get_element_type(&record, 2), RunAborted);
    EXPECT_THROW(qni_record_get_element_type(&record, -1), RunAborted);
    EXPECT_THROW(qni_record_get_element_type(&record, 0), RunAborted);  // no descriptor
    EXPECT_THROW(qni_record_get_element_type(&coefficient, 0), RunAborted);
    EXPECT_THROW(qni_record_get_element_type(nullptr, 0), RunAborted);
    EXPECT_EQ(reports.count(severity_failure), 5);
}

TEST(Types, StorageHelpers) {
    // The block RAM preset: a 2-element word of '0' repeated over the memory, the element being
    // the memory's own first word.
    std::vector<uint8_t> memory(2 * 1000 + 1, QNI_U);
    memory[0] = memory[1] = QNI_0;
    qni_mem_set_data(memory.data(), memory.data(), 2, 1000);
    EXPECT_EQ(std::count(memory.begin(), memory.end() - 1, QNI_0), 2000);
    EXPECT_EQ(memory.back(), QNI_U);

    const uint8_t pattern[3] = {1, 2, 3};
    std::vector<uint8_t> out(8, 0);
    qni_mem_set_data(out.data(), pattern, 3, 2);
    EXPECT_EQ(out, (std::vector<uint8_t>{1, 2, 3, 1, 2, 3, 0, 0}));
    qni_mem_set_data(out.data(), pattern, 3, 0);  // nothing
    qni_mem_set_data(out.data(), pattern, -1, 4);

    int32_t counts[31];
    counts[30] = 99;
    qni_mem_set_int(counts, 0, 30);
    EXPECT_EQ(std::count(counts, counts + 30, 0), 30);
    EXPECT_EQ(counts[30], 99);

    qni_variable_act(out.data());
}
