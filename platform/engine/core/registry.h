// Registration beyond the qni_* calls, for platform code: a unit whose data file is given as
// text (test benches and generated netlists).
#pragma once

#include <string>

#include "engine/qni.h"
#include "platform/engine/data_files/unit_data.h"

namespace nelto::engine {

// Registers `unit_name` with its data-file text; `display_path` names it in messages.
// Tables follow as with qni_register_didat (qni_register_executes and so on).
void register_unit_text(const std::string& unit_name, const std::string& text, const std::string& display_path);

// Registers a unit built as data (a large generated netlist, say) under its own name; its
// `path` names it in messages. Tables follow as with qni_register_didat.
void register_unit_data(UnitData unit);

}  // namespace nelto::engine
