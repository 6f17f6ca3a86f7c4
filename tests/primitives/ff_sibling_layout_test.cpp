// A parameter-set sibling runs its code unit's functions on its own image, so the two data files
// must give the same layout, item for item.
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/data_files/data_file.h"
#include "platform/engine/layout/layout.h"

namespace {

nelto::engine::Layout layout_of(const std::string& unit) {
    const std::string path =
        std::string(NELTO_SOURCE_DIR) + "/vesk/nelto_top_nelto_top_sch_tb_vesk_beh.exe.sim/dolmin/" + unit + ".didat";
    return nelto::engine::compute_layout(nelto::engine::load_unit(path, path));
}

TEST(SiblingLayoutTest, SiblingsLieLikeTheirCodeUnits) {
    const std::pair<const char*, const char*> siblings[] = {
        {"a_0350208134_1521797606", "a_2892212195_1521797606"},  // dff_plain
        {"a_3519694068_2693788048", "a_1769350033_2693788048"},  // dff_ce
        {"a_3164517798_1990404599", "a_1398595224_1990404599"},  // addressable_shift_register_16
    };
    for (const auto& [code, sibling] : siblings) {
        const auto a = layout_of(code);
        const auto b = layout_of(sibling);
        EXPECT_EQ(a.image_size, b.image_size) << sibling;
        ASSERT_EQ(a.items.size(), b.items.size()) << sibling;
        for (size_t k = 0; k < a.items.size(); ++k) {
            EXPECT_EQ(a.items[k].kind, b.items[k].kind) << sibling << " item " << k;
            EXPECT_EQ(a.items[k].name, b.items[k].name) << sibling << " item " << k;
            EXPECT_EQ(a.items[k].offset, b.items[k].offset) << sibling << " " << a.items[k].name;
            EXPECT_EQ(a.items[k].size, b.items[k].size) << sibling << " " << a.items[k].name;
        }
    }
}

}  // namespace
