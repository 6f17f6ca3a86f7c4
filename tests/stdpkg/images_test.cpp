// 'IMAGE of integers and booleans, and instance path names.
#include <gtest/gtest.h>

#include <climits>

#include "engine/qni_services.h"
#include "stdpkg_test_support.h"

using namespace stdpkg_test;

namespace {

qni_type scalar_type(int32_t kind, const char* name, int32_t size) {
    qni_type t{};
    t.kind = kind;
    t.name = name;
    t.size = size;
    return t;
}

std::string image_of(const qni_type& type, const void* value, vector_bounds* out) {
    const uint8_t* data = qni_string_variable_get_image(out, &type, value);
    return char_text(data, out->length);
}

}  // namespace

TEST(Images, IntegerAndBooleanImages) {
    const qni_type integer = scalar_type(QNI_TYPE_INTEGER, "integer", 4);
    const qni_type natural = scalar_type(QNI_TYPE_INTEGER, "natural", 4);
    const qni_type boolean = scalar_type(QNI_TYPE_ENUM, "BOOLEAN", 1);
    const struct {
        const qni_type* type;
        void* value;
        const char* expected;
    } cases[] = {
        {&integer, qni_int_to_mem(0), "0"},
        {&integer, qni_int_to_mem(-5), "-5"},
        {&integer, qni_int_to_mem(INT32_MIN), "-2147483648"},
        {&natural, qni_int_to_mem(INT32_MAX), "2147483647"},
        {&boolean, qni_char_to_mem(1), "true"},
        {&boolean, qni_char_to_mem(0), "false"},
    };
    for (const auto& c : cases) {
        vector_bounds out{};
        EXPECT_EQ(image_of(*c.type, c.value, &out), c.expected);
        const auto n = int32_t(std::string_view(c.expected).size());
        EXPECT_TRUE(same_bounds(out, vector_bounds{1, n, 1, n}));
    }
}

TEST(Images, OtherTypesGiveAnEmptyImageAndAnError) {
    ReportCapture reports;
    const qni_type real = scalar_type(QNI_TYPE_REAL, "real", 8);
    const qni_type state = scalar_type(QNI_TYPE_ENUM, "state_type", 1);
    const double r = 1.5;
    vector_bounds out{};
    EXPECT_EQ(image_of(real, &r, &out), "");
    EXPECT_EQ(image_of(state, qni_char_to_mem(1), &out), "");
    EXPECT_EQ(out.length, 0);
    qni_string_variable_get_image(&out, nullptr, &r);
    EXPECT_EQ(reports.count(severity_error), 3);
}

TEST(Images, PathNameOfAnInstance) {
    image_header header{};
    header.path_name = ":sim_top:uut:bram_0:";
    vector_bounds out{};
    const uint8_t* data = qni_string_variable_get_path_name(101, &out, reinterpret_cast<const char*>(&header));
    EXPECT_EQ(char_text(data, out.length), ":sim_top:uut:bram_0:");
    EXPECT_TRUE(same_bounds(out, vector_bounds{1, 20, 1, 20}));

    header.path_name = nullptr;
    qni_string_variable_get_path_name(101, &out, reinterpret_cast<const char*>(&header));
    EXPECT_EQ(out.length, 0);
}
