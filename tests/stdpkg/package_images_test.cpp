// The standard packages as units: their registration, their data files and the images the
// engine builds from them (tables and type descriptors).
#include <gtest/gtest.h>

#include <climits>
#include <cstring>

#include "engine/package_images.h"
#include "startup/package_images.h"
#include "platform/engine/core/engine_state.h"
#include "platform/stdpkg/logic_tables.h"
#include "platform/stdpkg/std_logic_1164.h"
#include "probe_units.h"
#include "stdpkg_test_support.h"
#include "support/model_bench.h"

using namespace stdpkg_test;
using nelto::engine::engine;
using nelto::testbench::ModelBench;
using stdpkg_probe::type_descriptor;

namespace {

constexpr const char* kLogic = "ieee_p_2592010699";

// A bench with the packages registered and their images fetched, as start-up leaves them.
class PackageImages : public ::testing::Test {
protected:
    void SetUp() override {
        nelto_fetch_package_images();
        ASSERT_TRUE(engine().pending_error.empty()) << engine().pending_error;
    }
    ModelBench bench;
};

bool is_resolved_type(const std::string& package, size_t number) {
    return engine().unit(package).types.at(number - 1).type->resolved_subtype;
}

}  // namespace

TEST_F(PackageImages, NinePackagesRegisterInStartUpOrderWithTheirDataFiles) {
    const std::vector<std::string> expected = {
        "ieee_p_2592010699", "ieee_p_1242562249", "std_textio",        "ieee_p_2717149903", "ieee_p_1367372525",
        "ieee_p_3499444699", "ieee_p_3620187407", "ieee_p_0774719531", "ieee_p_3564397177"};
    EXPECT_EQ(engine().registration_order, expected);
    for (const auto& unit : expected) {
        SCOPED_TRACE(unit);
        // vesk/precompiled.exe.sim/<library>/<unit without "<library>_">.didat
        const std::string library = unit.substr(0, unit.find('_'));
        EXPECT_EQ(engine().units.at(unit).path,
                  "vesk/precompiled.exe.sim/" + library + "/" + unit.substr(library.size() + 1) + ".didat");
        const char* image = qni_get_engine_memory(unit.c_str());
        ASSERT_NE(image, nullptr);
        EXPECT_STREQ(reinterpret_cast<const image_header*>(image)->unit_name, unit.c_str());
    }
    // The resolution function is std_logic_1164's, called with its image.
    EXPECT_EQ(engine().resolution, &ieee_std_logic_1164_resolved);
    EXPECT_EQ(engine().resolution_unit, kLogic);
    EXPECT_EQ(engine().std_logic_1164_image, IEEE_P_2592010699);
}

TEST_F(PackageImages, ResolvedTypesAreTheNumbersThatRegisterTheResolutionFunction) {
    const struct {
        const char* package;
        size_t type_count;
        size_t first_resolved, last_resolved;
    } cases[] = {{kLogic, 9, 2, 6}, {"ieee_p_2717149903", 14, 11, 14}};
    for (const auto& c : cases) {
        ASSERT_EQ(engine().unit(c.package).types.size(), c.type_count) << c.package;
        for (size_t n = 1; n <= c.type_count; ++n)
            EXPECT_EQ(is_resolved_type(c.package, n), n >= c.first_resolved && n <= c.last_resolved)
                << c.package << " type " << n;
    }
}

TEST_F(PackageImages, LogicTablesOfTheImageEqualThePublishedTables) {
    const auto& canonical = nelto::stdpkg::canonical_logic_tables;
    const nelto::stdpkg::LogicTables t = nelto::stdpkg::logic_tables_of(IEEE_P_2592010699);
    ASSERT_NE(static_cast<const void*>(t.and_table), static_cast<const void*>(canonical.and_table))
        << "the tables come from the image";
    for (int l = 0; l < 9; ++l) {
        SCOPED_TRACE("row " + std::string(1, logic_char(uint8_t(l))));
        EXPECT_EQ(logic_text(t.resolution[l], 9), logic_text(canonical.resolution[l], 9));
        EXPECT_EQ(logic_text(t.and_table[l], 9), logic_text(canonical.and_table[l], 9));
        EXPECT_EQ(logic_text(t.or_table[l], 9), logic_text(canonical.or_table[l], 9));
        EXPECT_EQ(logic_text(t.xor_table[l], 9), logic_text(canonical.xor_table[l], 9));
    }
    EXPECT_EQ(logic_text(t.not_table, 9), logic_text(canonical.not_table, 9));
    EXPECT_EQ(logic_text(t.to_x01, 9), logic_text(canonical.to_x01, 9));
    EXPECT_EQ(logic_text(t.to_x01z, 9), logic_text(canonical.to_x01z, 9));
    EXPECT_EQ(logic_text(t.to_ux01, 9), logic_text(canonical.to_ux01, 9));
    // Another package's image is not taken for std_logic_1164's.
    EXPECT_EQ(static_cast<const void*>(nelto::stdpkg::logic_tables_of(IEEE_P_1242562249).and_table),
              static_cast<const void*>(canonical.and_table));
}

TEST_F(PackageImages, OperationsReadTheTablesOfTheImageTheyAreGiven) {
    // A patched copy of the image: the operations follow whatever its tables say.
    const auto size = reinterpret_cast<const image_header*>(IEEE_P_2592010699)->image_size;
    std::vector<char> copy(IEEE_P_2592010699, IEEE_P_2592010699 + size);
    char* image = copy.data();
    const auto offset = [&](const char* table) {
        return engine().layout_of(kLogic).find(stdpkg_probe::Kind::table, table)->offset;
    };
    image[offset("and_table") + 3 * 9 + 3] = QNI_0;         // '1' and '1'
    image[offset("cvt_to_x01") + QNI_H] = QNI_X;             // To_X01('H')
    image[offset("resolution_table") + 2 * 9 + 3] = QNI_1;   // '0' resolved with '1'
    EXPECT_EQ(ieee_std_logic_1164_and(image, QNI_1, QNI_1), QNI_0);
    EXPECT_EQ(ieee_std_logic_1164_to_x01(image, QNI_H), QNI_X);
    const Slv drivers("01", true);
    EXPECT_EQ(ieee_std_logic_1164_resolved(image, drivers.p(), drivers.b()), QNI_1);
    // The image itself carries the published values.
    EXPECT_EQ(ieee_std_logic_1164_and(IEEE_P_2592010699, QNI_1, QNI_1), QNI_1);
    EXPECT_EQ(ieee_std_logic_1164_to_x01(IEEE_P_2592010699, QNI_H), QNI_1);
    EXPECT_EQ(ieee_std_logic_1164_resolved(IEEE_P_2592010699, drivers.p(), drivers.b()), QNI_X);
}

TEST_F(PackageImages, OnlyTheStdLogic1164ImageIsTakenAsThePackagesImage) {
    // The operations know the registered image by its address alone, so anything else given as
    // the package's image must leave none registered, and the operations must then keep to their
    // own tables for it (numeric_std's image is far smaller than the offsets of the tables).
    const auto size = reinterpret_cast<const image_header*>(IEEE_P_2592010699)->image_size;
    std::vector<char> architecture(IEEE_P_2592010699, IEEE_P_2592010699 + size);
    reinterpret_cast<image_header*>(architecture.data())->kind = 0;
    architecture[engine().layout_of(kLogic).find(stdpkg_probe::Kind::table, "and_table")->offset + 3 * 9 + 3] = QNI_0;
    const struct {
        const char* what;
        char* image;
        bool taken;
    } cases[] = {{"another package's image", IEEE_P_1242562249, false},
                 {"an image whose header is not a package's", architecture.data(), false},
                 {"no image", nullptr, false},
                 {"the package's image", IEEE_P_2592010699, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        qni_register_ieee_std_logic_1164(c.image);
        EXPECT_EQ(engine().std_logic_1164_image, c.taken ? c.image : nullptr);
        EXPECT_EQ(ieee_std_logic_1164_and(c.image, QNI_1, QNI_1), QNI_1);
        EXPECT_EQ(ieee_std_logic_1164_xor(c.image, QNI_H, QNI_0), QNI_1);
        EXPECT_EQ(ieee_std_logic_1164_to_x01(c.image, QNI_L), QNI_0);
    }
}

TEST(PackageImageAcrossBenches, ABenchStartsWithNoPackageImageAndTakesItsOwn) {
    char* first = nullptr;
    {
        ModelBench bench;
        nelto_fetch_package_images();
        first = IEEE_P_2592010699;
        EXPECT_EQ(engine().std_logic_1164_image, first);
    }
    // The first bench's image is gone with its engine: nothing may still take it for the package's.
    EXPECT_EQ(engine().std_logic_1164_image, nullptr);
    ModelBench bench;
    EXPECT_EQ(engine().std_logic_1164_image, nullptr);
    nelto_fetch_package_images();
    EXPECT_EQ(engine().std_logic_1164_image, IEEE_P_2592010699);
    EXPECT_EQ(ieee_std_logic_1164_or(IEEE_P_2592010699, QNI_0, QNI_H), QNI_1);
}

TEST_F(PackageImages, TypeDescriptors) {
    const struct {
        char* image;
        const char* package;
        const char* type;
        int32_t kind;
        int32_t size;          // 0: unconstrained array
        int32_t element_size;  // arrays: of one element
        vector_bounds bounds;  // scalars: value range; arrays: index range (unconstrained: left, direction)
    } cases[] = {
        {IEEE_P_2592010699, kLogic, "std_ulogic", QNI_TYPE_ENUM, 1, 1, {0, 8, 1, 9}},
        {IEEE_P_2592010699, kLogic, "std_logic", QNI_TYPE_ENUM, 1, 1, {0, 8, 1, 9}},
        {IEEE_P_2592010699, kLogic, "x01", QNI_TYPE_ENUM, 1, 1, {0, 8, 1, 9}},
        {IEEE_P_2592010699, kLogic, "std_logic_vector", QNI_TYPE_ARRAY, 0, 1, {0, INT32_MAX, 1, 0}},
        {IEEE_P_2592010699, kLogic, "std_ulogic_vector", QNI_TYPE_ARRAY, 0, 1, {0, INT32_MAX, 1, 0}},
        {IEEE_P_2592010699, kLogic, "stdlogic_table", QNI_TYPE_ARRAY, 81, 9, {0, 8, 1, 9}},
        {IEEE_P_1242562249, "ieee_p_1242562249", "unsigned", QNI_TYPE_ARRAY, 0, 1, {0, INT32_MAX, 1, 0}},
        {IEEE_P_1242562249, "ieee_p_1242562249", "signed", QNI_TYPE_ARRAY, 0, 1, {0, INT32_MAX, 1, 0}},
        {IEEE_P_3499444699, "ieee_p_3499444699", "small_int", QNI_TYPE_INTEGER, 4, 4, {0, 1, 1, 0}},
        {STD_TEXTIO, "std_textio", "line", QNI_TYPE_ACCESS, 8, 0, {0, 0, 0, 0}},
        {STD_TEXTIO, "std_textio", "text", QNI_TYPE_FILE, 8, 0, {0, 0, 0, 0}},
        {STD_TEXTIO, "std_textio", "side", QNI_TYPE_ENUM, 1, 1, {0, 1, 1, 2}},
        {STD_TEXTIO, "std_textio", "width", QNI_TYPE_INTEGER, 4, 4, {0, INT32_MAX, 1, 0}},
        {STD_STANDARD, "std_standard", "integer", QNI_TYPE_INTEGER, 4, 4, {INT32_MIN, INT32_MAX, 1, 0}},
        {STD_STANDARD, "std_standard", "boolean", QNI_TYPE_ENUM, 1, 1, {0, 1, 1, 2}},
        {STD_STANDARD, "std_standard", "character", QNI_TYPE_ENUM, 1, 1, {0, 255, 1, 256}},
        {STD_STANDARD, "std_standard", "string", QNI_TYPE_ARRAY, 0, 1, {1, INT32_MAX, 1, 0}},
        {STD_STANDARD, "std_standard", "bit_vector", QNI_TYPE_ARRAY, 0, 1, {0, INT32_MAX, 1, 0}},
        {STD_STANDARD, "std_standard", "time", QNI_TYPE_TIME, 8, 8, {0, 0, 0, 0}},
        {STD_STANDARD, "std_standard", "real", QNI_TYPE_REAL, 8, 8, {0, 0, 0, 0}},
        {STD_STANDARD, "std_standard", "text", QNI_TYPE_FILE, 8, 0, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.package) + "." + c.type);
        ASSERT_NE(c.image, nullptr);
        const qni_type* t = type_descriptor(c.image, c.package, c.type);
        EXPECT_STREQ(t->name, c.type);
        EXPECT_EQ(t->kind, c.kind);
        EXPECT_EQ(t->size, c.size);
        EXPECT_EQ(t->element_size, c.element_size);
        if (c.kind == QNI_TYPE_ARRAY && c.size == 0) {
            // Unconstrained: the index subtype's first value and direction (what a
            // concatenation starting with an element takes).
            EXPECT_EQ(t->constrained, 0);
            EXPECT_EQ(t->bounds.left, c.bounds.left);
            EXPECT_EQ(t->bounds.direction, c.bounds.direction);
        } else {
            EXPECT_TRUE(same_bounds(t->bounds, c.bounds))
                << t->bounds.left << ", " << t->bounds.right << ", " << t->bounds.direction << ", " << t->bounds.length;
        }
    }
    // Element and designated types.
    EXPECT_EQ(type_descriptor(IEEE_P_2592010699, kLogic, "std_logic_vector")->element->kind, QNI_TYPE_ENUM);
    const qni_type* line = type_descriptor(STD_TEXTIO, "std_textio", "line");
    ASSERT_NE(line->element, nullptr);
    EXPECT_EQ(line->element->kind, QNI_TYPE_ARRAY);
    EXPECT_EQ(line->element->bounds.left, 1);  // STRING is indexed by POSITIVE
}

TEST_F(PackageImages, ConcatenationsTakeTheIndexSubtypeOfTheImagesArrayTypes) {
    // An element first: the result starts at the index subtype's first value, ascending.
    const struct {
        char* image;
        const char* package;
        const char* type;
        int32_t left;
    } cases[] = {{IEEE_P_2592010699, kLogic, "std_logic_vector", 0},
                 {STD_STANDARD, "std_standard", "string", 1},
                 {STD_STANDARD, "std_standard", "bit_vector", 0}};
    const Slv tail("01");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        vector_bounds out{};
        const auto* data = static_cast<const uint8_t*>(qni_base_array_concat(
            nullptr, &out, type_descriptor(c.image, c.package, c.type), 'c', int32_t(QNI_1), 'a', tail.p(),
            tail.b(), 'e'));
        EXPECT_TRUE(same_bounds(out, vector_bounds{c.left, c.left + 2, 1, 3}));
        EXPECT_EQ(logic_text(data, 3), "101");
    }
}
