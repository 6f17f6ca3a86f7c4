// The names that a unit's data file gives its ports, signals, parameters, constants, variables
// and processes. The model's code knows every object by one name, the base name; the design
// units were described in groups that name some objects differently, and each unit's data file
// uses the names of its own group. The files lay out alike, so the model's code uses the layout
// of the base names for all of them (the layout family block_ram_design).
#pragma once

#include <map>
#include <string>

namespace nelto::block_ram_gen {

// The groups of design units that share their names, by registration positions.
enum class NameSet { base, units_193_194, units_195_196, units_197_198, units_199_201, units_202_204, units_205_206 };

class Naming {
public:
    // The type of a renamed string parameter is renamed with it (<parameter>_type).
    explicit Naming(std::map<std::string, std::string> renames = {});
    // The unit's name of the object whose base name is given.
    std::string operator()(const std::string& base) const;

private:
    std::map<std::string, std::string> renames_;
};

const Naming& naming(NameSet set);

}  // namespace nelto::block_ram_gen
