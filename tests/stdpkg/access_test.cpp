// Access values: null at creation, the designated string through qni_access_variable_all, and
// deallocation.
#include <gtest/gtest.h>

#include "textio_lines.h"

using namespace stdpkg_test;

TEST(AccessValue, ZeroBytesAreNullAndDereferencingNullIsAnError) {
    ReportCapture reports;
    access_object line{};
    EXPECT_TRUE(qni_access_variable_is_null(&line));
    const access_value* v = qni_access_variable_all(&line);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->bounds->length, 0);
    EXPECT_NE(v->data, nullptr);
    EXPECT_EQ(reports.count(severity_error), 1);
    // Deallocating or ending a null variable does nothing.
    qni_access_variable_deallocate(&line);
    qni_access_variable_delete(&line);
    EXPECT_TRUE(qni_access_variable_is_null(&line));
    EXPECT_EQ(reports.count(severity_error), 1);
}

TEST(AccessValue, DesignatedStringIsIndexedFromOne) {
    access_object line{};
    write_string(&line, "hello");
    EXPECT_FALSE(qni_access_variable_is_null(&line));
    const access_value* v = qni_access_variable_all(&line);
    // What the models read: the data pointer at byte 56, the bounds pointer at byte 64.
    const auto* raw = reinterpret_cast<const uint8_t*>(v);
    const uint8_t* data = *reinterpret_cast<uint8_t* const*>(raw + 56);
    const vector_bounds* bounds = *reinterpret_cast<vector_bounds* const*>(raw + 64);
    EXPECT_EQ(char_text(data, bounds->length), "hello");
    EXPECT_TRUE(same_bounds(*bounds, vector_bounds{1, 5, 1, 5}));

    qni_access_variable_deallocate(&line);
    EXPECT_TRUE(qni_access_variable_is_null(&line));
    write_string(&line, "again");
    qni_access_variable_delete(&line);  // frees what it still designates
    EXPECT_TRUE(qni_access_variable_is_null(&line));
}

TEST(AccessValue, ReadsConsumeFromTheFront) {
    access_object line{};
    write_string(&line, "abcdef");
    uint8_t c = 0;
    std_textio_read8(nullptr, nullptr, &line, &c);
    EXPECT_EQ(c, 'a');
    const access_value* v = qni_access_variable_all(&line);
    EXPECT_EQ(char_text(v->data, v->bounds->length), "bcdef");
    EXPECT_TRUE(same_bounds(*v->bounds, vector_bounds{1, 5, 1, 5}));
    write_string(&line, "g");  // appending after a read keeps the rest
    v = qni_access_variable_all(&line);
    EXPECT_EQ(char_text(v->data, v->bounds->length), "bcdefg");
    qni_access_variable_delete(&line);
}
