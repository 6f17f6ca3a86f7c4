// The names that a unit's data file gives its ports, signals, parameters, constants, variables
// and processes. The model's code knows every object by one name, the base name; the design
// units were described in groups that name some objects differently, and each unit's data file
// uses the names of its own group. A unit's layout traits map the base names back to the places
// that its layout header gives under its own names.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace nelto::block_ram_gen {

// The groups of design units that share their names, by registration positions.
enum class NameSet { base, units_193_194, units_195_196, units_197_198, units_199_201, units_202_204, units_205_206 };

class Naming {
public:
    // The type of a renamed string parameter is renamed with it (<parameter>_type).
    explicit Naming(std::map<std::string, std::string> renames = {});
    // The unit's name of the object whose base name is given.
    std::string operator()(const std::string& base) const;
    bool renames_anything() const { return !renames_.empty(); }
    // The unit's name of a field of the layout traits (sig_<signal>, wait_<process>_<n>,
    // drv_<process>_<target>, param_, const_, var_, table_, type_ <object>, image_size);
    // `processes` holds the base names of the processes.
    std::string layout_field(const std::string& base_field, const std::vector<std::string>& processes) const;

private:
    std::map<std::string, std::string> renames_;
};

const Naming& naming(NameSet set);

// The base names of the layout traits' fields, in the order of block_ram/layout_fields.h.
std::vector<std::string> layout_fields();
// The base names of the processes, from the wait entries among those fields.
std::vector<std::string> layout_processes();

}  // namespace nelto::block_ram_gen
