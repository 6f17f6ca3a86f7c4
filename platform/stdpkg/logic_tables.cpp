#include "platform/stdpkg/logic_tables.h"

namespace nelto::stdpkg {

namespace {
constexpr uint8_t U = QNI_U, X = QNI_X, F = QNI_0, T = QNI_1, Z = QNI_Z, W = QNI_W, L = QNI_L, H = QNI_H;
}  // namespace

// Rows are the left operand, columns the right one, both in the order U X 0 1 Z W L H -.
const LogicTables canonical_logic_tables = {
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

const LogicTables& logic_tables_of(const char* /*image*/) { return canonical_logic_tables; }

}  // namespace nelto::stdpkg
