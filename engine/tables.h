// Process and subprogram tables of a unit. The table handed to the engine is the entries
// array; the header in front of it tells the engine the table's length.
#pragma once

#include <cstddef>

#include "engine/qni.h"

namespace qni {

template <std::size_t N>
struct process_table {
    qni_table_header header{QNI_TABLE_MAGIC, static_cast<uint32_t>(N)};
    qni_process_fn entries[N];
};

template <std::size_t N>
struct subprogram_table {
    qni_table_header header{QNI_TABLE_MAGIC, static_cast<uint32_t>(N)};
    qni_subprogram entries[N];
};

template <class... F>
constexpr process_table<sizeof...(F)> make_process_table(F... fns) {
    return {{QNI_TABLE_MAGIC, sizeof...(F)}, {fns...}};
}

// Subprograms have many signatures; each entry is stored as a plain function address and cast
// back to its own type by whoever calls it.
template <class... F>
subprogram_table<sizeof...(F)> make_subprogram_table(F... fns) {
    return {{QNI_TABLE_MAGIC, sizeof...(F)}, {reinterpret_cast<qni_subprogram>(fns)...}};
}

// The header of a table registered with the engine, or null when the table carries none.
inline const qni_table_header* table_header_of(const void* entries) {
    auto* header = reinterpret_cast<const qni_table_header*>(static_cast<const char*>(entries) -
                                                              sizeof(qni_table_header));
    return header->magic == QNI_TABLE_MAGIC ? header : nullptr;
}

}  // namespace qni
