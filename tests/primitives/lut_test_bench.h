// The lookup-table units for tests: each unit with its registration function and generated
// contents, and a bench that runs one unit, either as the top with its own data file or inside
// a small top that gives it other table contents.
#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "primitives/lut/lut_unit_list.h"
#include "primitives/registrations_a.h"
#include "support/model_bench.h"
#include "tools/lut_contents/lut_contents.h"

namespace lut_test {

using nelto::tools::lut_contents::UnitContents;

struct UnitInit {
    const char* name;
    void (*init)();
};

#define LUT_TEST_INIT(h1, arch) {"dolmin_a_" #h1 "_" #arch, &dolmin_a_##h1##_##arch##_init},
#define LUT1_TEST_INIT(h1) LUT_TEST_INIT(h1, 3723259517)
#define LUT2_TEST_INIT(h1) LUT_TEST_INIT(h1, 3752513572)
#define LUT3_TEST_INIT(h1) LUT_TEST_INIT(h1, 3731405331)
#define LUT4_TEST_INIT(h1) LUT_TEST_INIT(h1, 3676810390)
#define LUT5_TEST_INIT(h1) LUT_TEST_INIT(h1, 3672491681)
#define LUT6_TEST_INIT(h1) LUT_TEST_INIT(h1, 3634591992)
#define LUT6_DUAL_TEST_INIT(h1) LUT_TEST_INIT(h1, 1692919972)

// Every lookup-table unit's registration function.
inline const std::map<std::string, void (*)()>& unit_inits() {
    static const std::map<std::string, void (*)()> inits = [] {
        const UnitInit all[] = {
            LUT1_TEST_INIT(2261302797) NELTO_LUT1_SIBLINGS(LUT1_TEST_INIT)
            LUT2_TEST_INIT(3822252837) NELTO_LUT2_SIBLINGS(LUT2_TEST_INIT)
            LUT3_TEST_INIT(2125825869) NELTO_LUT3_SIBLINGS(LUT3_TEST_INIT)
            LUT4_TEST_INIT(2683343306) NELTO_LUT4_SIBLINGS(LUT4_TEST_INIT)
            LUT5_TEST_INIT(0464633119) NELTO_LUT5_SIBLINGS(LUT5_TEST_INIT)
            LUT6_TEST_INIT(1617673051) NELTO_LUT6_SIBLINGS(LUT6_TEST_INIT)
            LUT6_DUAL_TEST_INIT(2095503417) NELTO_LUT6_DUAL_SIBLINGS(LUT6_DUAL_TEST_INIT)
        };
        std::map<std::string, void (*)()> m;
        for (const auto& u : all) m[u.name] = u.init;
        return m;
    }();
    return inits;
}

// The generated contents of a family's code unit.
inline UnitContents code_unit(const std::string& family) {
    for (const auto& u : nelto::tools::lut_contents::all_units())
        if (u.family.name == family && u.code_unit) return u;
    throw std::invalid_argument("no lookup-table family " + family);
}

// One lookup-table unit on the engine's test bench. Inputs are given as text, input n - 1
// first ("1X0" sets i2 = '1', i1 = 'X', i0 = '0').
class LutCell {
public:
    // The unit as the top, with its own data file.
    explicit LutCell(const UnitContents& unit) : unit_(unit) {
        register_units();
        bench_.elaborate(unit.unit);
    }
    // The unit inside a top that maps every port to a signal of the same name and sets the
    // parameters given (name to value text, e.g. {"init", "0000LLLL"}).
    LutCell(const UnitContents& unit, const std::map<std::string, std::string>& parameters) : unit_(unit) {
        register_units();
        bench_.add_unit(fixture_top(parameters));
        bench_.elaborate("lut_fixture_top");
    }

    int inputs() const { return unit_.family.inputs; }
    bool dual() const { return unit_.family.dual_output; }

    // Sets the inputs at a new time step and lets every delta cycle of that time run: the
    // outputs are combinational, with zero delay.
    void apply(const std::string& inputs) {
        bench_.run_for(1);
        const int64_t now = bench_.now();
        const int n = int(inputs.size());
        for (int k = 0; k < n; ++k) bench_.set("i" + std::to_string(n - 1 - k), std::string(1, inputs[size_t(k)]));
        bench_.run_for(0);
        if (bench_.now() != now || bench_.stopped())
            throw std::logic_error("the lookup table did not settle in zero time");
    }
    std::string output(const std::string& port = "o") { return bench_.get(port); }
    char eval(const std::string& inputs, const std::string& port = "o") {
        apply(inputs);
        return output(port)[0];
    }
    nelto::testbench::ModelBench& bench() { return bench_; }

private:
    void register_units() {
        bench_.register_unit(&dolmin_p_3222816464_init);
        bench_.register_unit(unit_inits().at(unit_.unit));
    }
    std::string fixture_top(const std::map<std::string, std::string>& parameters) const {
        std::vector<std::string> ports;
        if (dual()) ports = {"o6", "o5"};
        else ports = {"o"};
        for (int k = 0; k < inputs(); ++k) ports.push_back("i" + std::to_string(k));
        std::string t = "format = 1\nunit = \"lut_fixture_top\"\nkind = \"architecture\"\n";
        t += "source = \"lut_fixture_top.vhd\"\n";
        for (const auto& p : ports) t += "[[signals]]\nname = \"" + p + "\"\ntype = \"std_logic\"\n";
        t += "[[instances]]\nname = \"u\"\nunit = \"" + unit_.unit + "\"\nports = {";
        for (size_t k = 0; k < ports.size(); ++k) t += (k ? ", " : " ") + ports[k] + " = \"" + ports[k] + "\"";
        t += " }\nparameters = {";
        bool first = true;
        for (const auto& [name, value] : parameters) {
            t += (first ? " " : ", ") + name + " = \"" + value + "\"";
            first = false;
        }
        t += " }\n";
        return t;
    }

    UnitContents unit_;
    nelto::testbench::ModelBench bench_;
};

// The table entry k of a unit's generated contents as a character.
inline char entry(uint64_t contents, int k) { return (contents >> k) & 1 ? '1' : '0'; }

// A table of `entries` entries as a parameter's text (entry entries - 1 leftmost): `fill`
// everywhere except the entries given.
inline std::string table(int entries, const std::map<int, char>& set, char fill = '0') {
    std::string text(size_t(entries), fill);
    for (const auto& [k, v] : set) text[size_t(entries - 1 - k)] = v;
    return text;
}

}  // namespace lut_test
