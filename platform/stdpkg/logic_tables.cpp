#include "platform/stdpkg/logic_tables.h"

#include <cstring>

#include "platform/engine/core/engine_state.h"


namespace nelto::stdpkg {

namespace {
constexpr uint8_t U = QNI_U, X = QNI_X, F = QNI_0, T = QNI_1, Z = QNI_Z, W = QNI_W, L = QNI_L, H = QNI_H;
}  // namespace

// Rows are the left operand, columns the right one, both in the order U X 0 1 Z W L H -.
const LogicTableData canonical_logic_tables = {
    // resolution
    {{U, U, U, U, U, U, U, U, U},
     {U, X, X, X, X, X, X, X, X},
     {U, X, F, X, F, F, F, F, X},
     {U, X, X, T, T, T, T, T, X},
     {U, X, F, T, Z, W, L, H, X},
     {U, X, F, T, W, W, W, W, X},
     {U, X, F, T, L, W, L, W, X},
     {U, X, F, T, H, W, W, H, X},
     {U, X, X, X, X, X, X, X, X}},
    // and
    {{U, U, F, U, U, U, F, U, U},
     {U, X, F, X, X, X, F, X, X},
     {F, F, F, F, F, F, F, F, F},
     {U, X, F, T, X, X, F, T, X},
     {U, X, F, X, X, X, F, X, X},
     {U, X, F, X, X, X, F, X, X},
     {F, F, F, F, F, F, F, F, F},
     {U, X, F, T, X, X, F, T, X},
     {U, X, F, X, X, X, F, X, X}},
    // or
    {{U, U, U, T, U, U, U, T, U},
     {U, X, X, T, X, X, X, T, X},
     {U, X, F, T, X, X, F, T, X},
     {T, T, T, T, T, T, T, T, T},
     {U, X, X, T, X, X, X, T, X},
     {U, X, X, T, X, X, X, T, X},
     {U, X, F, T, X, X, F, T, X},
     {T, T, T, T, T, T, T, T, T},
     {U, X, X, T, X, X, X, T, X}},
    // xor
    {{U, U, U, U, U, U, U, U, U},
     {U, X, X, X, X, X, X, X, X},
     {U, X, F, T, X, X, F, T, X},
     {U, X, T, F, X, X, T, F, X},
     {U, X, X, X, X, X, X, X, X},
     {U, X, X, X, X, X, X, X, X},
     {U, X, F, T, X, X, F, T, X},
     {U, X, T, F, X, X, T, F, X},
     {U, X, X, X, X, X, X, X, X}},
    // not
    {U, X, T, F, X, X, T, F, X},
    // To_X01
    {X, X, F, T, X, X, F, T, X},
    // To_X01Z
    {X, X, F, T, Z, X, F, T, X},
    // To_UX01
    {U, X, F, T, X, X, F, T, X},
};

namespace {

constexpr const char* kPackageUnit = "ieee_p_2592010699";

const LogicTables canonical_view = {
    canonical_logic_tables.resolution, canonical_logic_tables.and_table, canonical_logic_tables.or_table,
    canonical_logic_tables.xor_table,  canonical_logic_tables.not_table, canonical_logic_tables.to_x01,
    canonical_logic_tables.to_x01z,    canonical_logic_tables.to_ux01,
};

bool is_package_image(const char* image) {
    if (!image) return false;
    const auto* header = reinterpret_cast<const image_header*>(image);
    return header->kind == 1 && header->image_size >= layout::ieee_p_2592010699::image_size && header->unit_name &&
           std::strcmp(header->unit_name, kPackageUnit) == 0;
}

}  // namespace

namespace {
char* const no_image = nullptr;
}  // namespace

char* const* registered_logic_image = &no_image;

LogicTables checked_logic_tables(const char* image) {
    registered_logic_image = &engine::engine().std_logic_1164_image;
    return is_package_image(image) ? image_logic_tables(image) : canonical_view;
}

uint8_t checked_logic_entry(const char* image, std::size_t offset, const uint8_t* canonical, int32_t index) {
    registered_logic_image = &engine::engine().std_logic_1164_image;
    return is_package_image(image) ? reinterpret_cast<const uint8_t*>(image)[offset + std::size_t(index)]
                                   : canonical[index];
}

}  // namespace nelto::stdpkg
