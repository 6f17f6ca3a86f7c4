// How every unit registers itself with the engine: its data file, then its process table if it
// has processes, then its subprogram table if it has subprograms. A unit that shares another
// unit's code passes its own copy of the tables (a table object of its own whose entries are
// the other unit's functions).
#pragma once

#include "engine/qni.h"
#include "engine/tables.h"

namespace qni {

inline void register_unit(const char* unit_name, const char* data_file, const qni_process_fn* processes = nullptr,
                          const qni_subprogram* subprograms = nullptr) {
    qni_register_didat(unit_name, data_file);
    if (processes) qni_register_executes(processes);
    if (subprograms) qni_register_subprogram_executes(subprograms);
}

template <std::size_t P>
void register_unit(const char* unit_name, const char* data_file, const qni::process_table<P>& processes) {
    register_unit(unit_name, data_file, processes.entries, nullptr);
}

template <std::size_t S>
void register_unit(const char* unit_name, const char* data_file, const qni::subprogram_table<S>& subprograms) {
    register_unit(unit_name, data_file, nullptr, subprograms.entries);
}

template <std::size_t P, std::size_t S>
void register_unit(const char* unit_name, const char* data_file, const qni::process_table<P>& processes,
                   const qni::subprogram_table<S>& subprograms) {
    register_unit(unit_name, data_file, processes.entries, subprograms.entries);
}

}  // namespace qni
