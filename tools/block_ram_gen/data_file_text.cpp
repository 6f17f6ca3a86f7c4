#include "tools/block_ram_gen/data_file_text.h"

#include <sstream>
#include <vector>

#include "block_ram/geometry.h"
#include "tools/block_ram_gen/collision_codes.h"
#include "tools/block_ram_gen/fixed_texts.h"
#include "tools/block_ram_gen/naming.h"

namespace nelto::block_ram_gen {

namespace {

namespace C = codes;

// TOML basic string with the characters that need it escaped.
std::string quoted(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        if (c == '\n') {
            out += "\\n";
            continue;
        }
        out += c;
    }
    return out + "\"";
}

// n elements, leftmost the highest index or the lowest; n = 0 gives a null range
// ("-1 downto 0"), as the model's code lays such a vector out.
std::string descending(int n) { return "std_logic_vector(" + std::to_string(n - 1) + " downto 0)"; }
std::string ascending(int n) { return "std_logic_vector(0 to " + std::to_string(n - 1) + ")"; }
std::string string_type(size_t n) { return "string(1 to " + std::to_string(n) + ")"; }
std::string hex_literal(const std::string& digits) { return "'x\"" + digits + "\"'"; }

// Writes the sections of a data file, each object under the unit's own name of it.
class Writer {
public:
    explicit Writer(const Naming& naming) : n_(naming) {}

    void line(const std::string& s = "") { out_ << s << "\n"; }

    void type(const std::string& name, const std::string& text) {
        line("[[types]]");
        line("name = " + quoted(n_(name)));
        line("type = " + quoted(text));
        line();
    }
    void port(const std::string& name, const std::string& mode, const std::string& type) {
        line("[[ports]]");
        line("name = " + quoted(declare(name)));
        line("mode = " + quoted(mode));
        line("type = " + quoted(type));
        line();
    }
    // `initial` is a TOML value as written (already quoted), or empty.
    void signal(const std::string& name, const std::string& type, const std::string& initial = "") {
        line("[[signals]]");
        line("name = " + quoted(declare(name)));
        line("type = " + quoted(type));
        if (!initial.empty()) line("initial = " + initial);
        line();
    }
    void parameter(const std::string& name, const std::string& type, const std::string& value) {
        line("[[parameters]]");
        line("name = " + quoted(declare(name)));
        line("type = " + quoted(n_(type)));
        line("value = " + value);
        line();
    }
    void constant(const std::string& name, const std::string& type, const std::string& value) {
        line("[[constants]]");
        line("name = " + quoted(declare(name)));
        line("type = " + quoted(type));
        line("value = " + value);
        line();
    }
    void text(const std::string& name, const std::string& value) {
        constant(name, "string", quoted(value));
    }
    void code(const std::string& name, const std::string& bits) {
        constant(name, ascending(int(bits.size())), quoted(bits));
    }
    void table(const std::string& name, const std::string& type, const std::vector<std::string>& values) {
        line("[[tables]]");
        line("name = " + quoted(declare(name)));
        line("type = " + quoted(type));
        std::string v = "value = [";
        for (size_t i = 0; i < values.size(); ++i) v += (i ? ", " : "") + quoted(values[i]);
        line(v + "]");
        line();
    }
    void variable(const std::string& name, const std::string& type, const std::string& initial = "") {
        line("[[variables]]");
        line("name = " + quoted(declare(name)));
        line("type = " + quoted(n_(type)));
        if (!initial.empty()) line("initial = " + initial);
        line();
    }
    struct Driver {
        std::string target;
        bool port = false;
    };
    void process(const std::string& name, const std::vector<std::string>& waits, const std::vector<Driver>& drivers) {
        line("[[processes]]");
        line("name = " + quoted(n_(name)));
        std::string w = "waits = [[";
        for (size_t i = 0; i < waits.size(); ++i) w += (i ? ", " : "") + quoted(n_(waits[i]));
        line(w + "]]");
        std::string d = "drivers = [";
        for (size_t i = 0; i < drivers.size(); ++i)
            d += std::string(i ? ", " : "") + "{ target = " + quoted(n_(drivers[i].target)) +
                 (drivers[i].port ? ", port = true" : "") + " }";
        line(d + "]");
        line();
    }
    // An elaboration call of the unit's own table. `args` are the TOML inline tables.
    void call(const std::string& comment, int position, const std::string& signature,
              const std::vector<std::string>& args, const std::string& result_constant,
              const std::string& result_type, const std::string& name = "") {
        line("# " + comment);
        line("[[elaborate]]");
        if (!name.empty()) line("name = " + quoted(name));
        line("table = \"own\"");
        line("position = " + std::to_string(position));
        line("signature = " + quoted(signature));
        std::string a = "args = [";
        for (size_t i = 0; i < args.size(); ++i) a += (i ? ", " : "") + args[i];
        line(a + "]");
        if (!result_constant.empty()) line("result = { constant = " + quoted(n_(result_constant)) + " }");
        if (!result_type.empty()) line("result_type = " + quoted(n_(result_type)));
        line();
    }
    // Arguments of elaboration calls that name a parameter or a constant.
    std::string param_arg(const std::string& p) const { return "{ param = " + quoted(n_(p)) + " }"; }
    std::string constant_arg(const std::string& c) const { return "{ constant = " + quoted(n_(c)) + " }"; }
    std::string str() const { return out_.str(); }

private:
    std::string declare(const std::string& name) const { return n_(name); }

    const Naming& n_;
    std::ostringstream out_;
};

const std::string kSelf = "{ image = \"self\" }";
std::string result_arg(const std::string& r) { return "{ result = " + quoted(r) + " }"; }
std::string int_arg(int v) { return "{ int = " + std::to_string(v) + " }"; }

// Subprogram-table entries the elaboration calls use.
enum Entry {
    max_of_two = 0, data_bits_for_width = 1, file_word_bits_for_width = 2, parity_bits_for_width = 3,
    address_low_bit_for_width = 8, lane_select_high_bit = 9, lane_select_high_bit_9 = 10,
    lane_select_high_bit_18 = 11, read_hex_memory_init_file = 16, initial_data_memory = 17,
    initial_parity_memory = 18
};

void write_ports(Writer& w) {
    w.port("data_out_a", "out", descending(32));
    w.port("data_out_b", "out", descending(32));
    w.port("parity_out_a", "out", descending(4));
    w.port("parity_out_b", "out", descending(4));
    w.port("address_a", "in", descending(14));
    w.port("address_b", "in", descending(14));
    w.port("clock_a", "in", "std_logic");
    w.port("clock_b", "in", "std_logic");
    w.port("data_in_a", "in", descending(32));
    w.port("data_in_b", "in", descending(32));
    w.port("parity_in_a", "in", descending(4));
    w.port("parity_in_b", "in", descending(4));
    w.port("enable_a", "in", "std_logic");
    w.port("enable_b", "in", "std_logic");
    w.port("aux_control_a", "in", "std_logic");
    w.port("aux_control_b", "in", "std_logic");
    w.port("set_reset_a", "in", "std_logic");
    w.port("set_reset_b", "in", "std_logic");
    w.port("write_enable_a", "in", descending(4));
    w.port("write_enable_b", "in", descending(4));
}

void write_signals(Writer& w, const UnitSpec& u) {
    for (const char* p : {"a", "b"}) {
        std::string s = p;
        w.signal("address_" + s + "_wide", descending(16));
        w.signal("clock_" + s + "_int", "std_logic");
        w.signal("data_in_" + s + "_wide", descending(64));
        w.signal("parity_in_" + s + "_wide", descending(8));
        w.signal("enable_" + s + "_int", "std_logic");
        w.signal("aux_control_" + s + "_int", "std_logic");
        w.signal("set_reset_" + s + "_int", "std_logic");
        w.signal("write_enable_" + s + "_wide", descending(8));
    }
    w.signal("collision_address_a", descending(14));
    w.signal("collision_address_b", descending(14));
    const std::string zeros64 = quoted(std::string(64, '0')), zeros8 = quoted(std::string(8, '0'));
    for (const char* p : {"a", "b"}) {
        std::string s = p;
        w.signal("data_latch_" + s, descending(64), zeros64);
        w.signal("parity_latch_" + s, descending(8), zeros8);
        w.signal("register_data_" + s, descending(64), zeros64);
        w.signal("register_parity_" + s, descending(8), zeros8);
    }
    w.signal("data_out_a_stage", descending(64), zeros64);
    w.signal("parity_out_a_stage", descending(8), zeros8);
    w.signal("data_out_b_stage", descending(64), zeros64);
    w.signal("parity_out_b_stage", descending(8), zeros8);
    w.signal("global_set_reset_int", "std_logic");
    w.signal("collision_write_value", descending(64), quoted(std::string(64, 'X')));
    w.signal("set_reset_value_a_signal", descending(36), quoted(u.set_reset_value_a));
    w.signal("init_output_a_signal", descending(36), quoted(u.init_output_a));
    w.signal("set_reset_value_b_signal", descending(36), quoted(u.set_reset_value_b));
    w.signal("init_output_b_signal", descending(36), quoted(u.init_output_b));
}

void write_types(Writer& w, const UnitSpec& u) {
    const int wider = block_ram::max_of_two(u.width_a, u.width_b);
    const int word = block_ram::data_bits_for_width(wider), parity = block_ram::parity_bits_for_width(wider);
    const int depth = block_ram::depth_for_width(wider), parity_depth = block_ram::parity_depth_for_width(wider);
    w.type("data_memory_type", "array(" + std::to_string(depth - 1) + " downto 0) of " + descending(word));
    w.type("parity_memory_type", "array(" + std::to_string(parity_depth - 1) + " downto 0) of " + descending(parity));
    w.type("init_file_contents_type",
           "array(" + std::to_string(depth - 1) + " downto 0) of " + descending(word + parity));
    w.type("text_file", "file of string");
    // The string parameters have constrained types: their descriptors give the model each
    // value's length.
    w.type("write_mode_a_type", string_type(u.write_mode_a.size()));
    w.type("write_mode_b_type", string_type(u.write_mode_b.size()));
    w.type("set_reset_priority_a_type", string_type(u.set_reset_priority_a.size()));
    w.type("set_reset_priority_b_type", string_type(u.set_reset_priority_b.size()));
    w.type("init_file_name_type", string_type(u.init_file_name.size()));
    w.type("collision_check_type", string_type(u.collision_check.size()));
    w.type("collision_handling_type", string_type(u.collision_handling.size()));
    w.type("code_table", "array(natural range <>) of " + ascending(2));
}

void write_parameters(Writer& w, const UnitSpec& u) {
    w.parameter("width_a", "integer", std::to_string(u.width_a));
    w.parameter("width_b", "integer", std::to_string(u.width_b));
    w.parameter("write_mode_a", "write_mode_a_type", quoted(u.write_mode_a));
    w.parameter("write_mode_b", "write_mode_b_type", quoted(u.write_mode_b));
    w.parameter("set_reset_priority_a", "set_reset_priority_a_type", quoted(u.set_reset_priority_a));
    w.parameter("set_reset_priority_b", "set_reset_priority_b_type", quoted(u.set_reset_priority_b));
    w.parameter("init_file_name", "init_file_name_type", quoted(u.init_file_name));
    w.parameter("collision_check", "collision_check_type", quoted(u.collision_check));
    w.parameter("collision_handling", "collision_handling_type", quoted(u.collision_handling));
    w.parameter("init_data", descending(16384), hex_literal(u.init_data_hex));
    w.parameter("init_parity", descending(2048), hex_literal(u.init_parity_hex));
}

void write_constants(Writer& w, const UnitSpec& u) {
    const int wider = block_ram::max_of_two(u.width_a, u.width_b);
    w.line("# Instance constants: the elaboration calls below compute all but the last two.");
    for (const char* name : {"data_bits_a", "data_bits_b", "max_data_bits", "max_parity_bits", "address_low_bit_a",
                             "address_low_bit_b", "lane_select_high_bit_a", "lane_select_high_bit_b",
                             "lane_select_high_bit_9_a", "lane_select_high_bit_9_b", "lane_select_high_bit_18_a",
                             "lane_select_high_bit_18_b", "init_file_word_bits"})
        w.constant(name, "integer", "0");
    w.constant("init_contents_word_bits", "integer",
               std::to_string(block_ram::data_bits_for_width(wider) + block_ram::parity_bits_for_width(wider)));
    w.constant("output_delay", "time", quoted(u.output_delay));

    w.line("# Prefixes of the widened inputs and tails of the collision-address form.");
    for (const char* p : {"a", "b"}) {
        std::string s = p;
        w.code("data_in_prefix_" + s, std::string(32, '0'));
        w.code("parity_in_prefix_" + s, "0000");
        w.code("write_enable_prefix_" + s, "0000");
        w.code("address_prefix_" + s, "00");
        w.code("address_tail_" + s, "0000");
    }
    w.text("address_form_mode_text_a", "READ_FIRST");
    w.text("address_form_mode_text_b", "READ_FIRST");
    w.text("address_form_handling_text", "SPARTAN6");

    w.line("# Legal values of the string parameters, and the codes of the write modes.");
    w.text("write_mode_text_1", "WRITE_FIRST");
    w.text("write_mode_text_2", "READ_FIRST");
    w.text("write_mode_text_3", "NO_CHANGE");
    w.text("collision_check_text_1", "ALL");
    w.text("collision_check_text_2", "NONE");
    w.text("collision_check_text_3", "WARNING_ONLY");
    w.text("collision_check_text_4", "GENERATE_X_ONLY");
    w.text("collision_handling_text", "SPARTAN6");
    w.text("with_enable_value", "CE");
    w.text("without_enable_value", "SR");
    w.text("collision_check_off_value", "NONE");
    w.text("collision_handling_value", "SPARTAN6");
    w.code("read_before_write_code", C::read_first);
    w.code("no_read_after_write_code", C::read_first);
    w.code("output_hold_code", C::no_change);
    w.code("collision_case_rest_value", C::case_rest);

    w.line("# Constants of the collision procedures and output updates.");
    w.code("wide_write_code", C::wide_write_code);
    w.code("lane_report_code", C::lane_report_code);
    w.code("update_call_code_1", C::update_single_edge);
    w.code("update_call_code_2", C::update_by_modes);
    w.code("update_call_code_3", C::update_by_modes);
    w.code("update_call_code_4", C::update_write_first);
    w.code("update_case_value", C::case_single_same);
    w.code("merge_mode_code", C::read_first);
    for (int k = 1; k <= 4; ++k) w.text("update_mode_text_" + std::to_string(k), "READ_FIRST");
    w.text("update_mode_text_5", "WRITE_FIRST");

    w.line("# Constants of the collision report.");
    w.text("report_check_text_short", "ALL");
    w.text("report_check_text_long", "WARNING_ONLY");
    for (const char* name :
         {"report_mode_text_a1", "report_mode_text_b1", "report_mode_text_a2", "report_mode_text_a3",
          "report_mode_text_a4", "report_mode_text_b4", "report_mode_text_b5", "report_mode_text_b6"})
        w.text(name, "READ_FIRST");
    w.text("report_handling_text_1", "SPARTAN6");
    w.text("report_handling_text_2", "SPARTAN6");
    w.code("report_case_code_1", C::case_single_same);
    w.code("report_case_code_2", C::case_single_same);
    w.code("hex_nibble_initial", "0000");
    w.code("hex_top_fill", "0000");

    w.line("# The initialisation file: the name that means no file, and the comment markers.");
    w.text("no_init_file_value", "NONE");
    w.text("line_comment_marker", "//");
    w.text("short_comment_open_marker", "/*");
    w.text("short_comment_close_marker", "*/");
    w.text("block_comment_open_marker", "/*");
    w.text("block_comment_close_marker", "*/");

    w.line("# Messages.");
    w.text("check_write_mode_a_text", check_write_mode_a().joined());
    w.text("check_write_mode_b_text", check_write_mode_b().joined());
    w.text("check_collision_check_text", check_collision_check().joined());
    w.text("check_collision_handling_text", check_collision_handling().joined());
    w.text("check_set_reset_priority_a_text", check_set_reset_priority_a().joined());
    w.text("check_set_reset_priority_b_text", check_set_reset_priority_b().joined());
    w.text("geometry_mismatch_text", std::string(geometry_mismatch_text()));
    w.text("init_file_open_text", std::string(init_file_open_text()));
    for (int m = 1; m <= 8; ++m) w.text("collision_message_" + std::to_string(m), collision_message_text(m));
    w.text("attribute_warning_text", attribute_warning_text());
}

void write_tables(Writer& w) {
    w.table("write_mode_codes", "code_table", {C::write_first, C::read_first, C::no_change});
    w.table("collision_call_codes", "code_table", C::call_codes());
    w.table("collision_mode_codes", "code_table", C::mode_test_codes());
    w.table("collision_case_values", "code_table", C::case_values());
    w.table("substitute_write_enables", "array(natural range <>) of " + ascending(8), C::substitute_write_enables());
    std::vector<std::string> patterns;
    for (int k = 0; k < 16; ++k) {
        std::string bits;
        for (int b = 3; b >= 0; --b) bits += (k >> b) & 1 ? '1' : '0';
        patterns.push_back(bits);
    }
    w.table("hex_patterns", "array(natural range <>) of " + ascending(4), patterns);
    w.table("hex_top_patterns", "array(natural range <>) of " + ascending(4), patterns);
}

void write_variables(Writer& w) {
    w.variable("first_activation", "boolean", "true");
    w.variable("geometry_mismatch", "boolean", "false");
    w.variable("mode_code_a", descending(2), quoted(C::write_first));
    w.variable("mode_code_b", descending(2), quoted(C::write_first));
    const std::string zeros64 = quoted(std::string(64, '0')), zeros8 = quoted(std::string(8, '0'));
    for (const char* p : {"a", "b"}) {
        std::string s = p;
        w.variable("data_out_word_" + s, descending(64), zeros64);
        w.variable("parity_out_word_" + s, descending(8), zeros8);
    }
    // Far apart and far before time zero: no enabled edge early in the run meets a phantom edge.
    w.variable("edge_time_a", "time", quoted("-1000 ms"));
    w.variable("edge_time_b", "time", quoted("-2000 ms"));
    for (const char* p : {"a", "b"}) {
        std::string s = p;
        w.variable("latched_address_" + s, descending(16), quoted(std::string(16, '0')));
        w.variable("latched_write_enable_" + s, descending(8), zeros8);
        w.variable("latched_data_" + s, descending(64), zeros64);
        w.variable("latched_parity_" + s, descending(8), zeros8);
        w.variable("latched_collision_address_" + s, descending(14), quoted(std::string(14, '0')));
    }
    w.variable("collision_class", "integer", "0");
    w.variable("collision_case", descending(2), quoted(C::case_rest));
    for (int k = 1; k <= 3; ++k) w.variable("collision_report_armed_" + std::to_string(k), "std_ulogic", "\"1\"");
    for (int k = 1; k <= 3; ++k) w.variable("collision_report_select_" + std::to_string(k), "integer", "0");
    w.variable("edge_test_flag_a", "boolean", "false");
    w.variable("edge_test_flag_b", "boolean", "false");
    // The memories last: their sizes follow the geometry, every other offset stays put.
    w.variable("data_memory", "data_memory_type");
    w.variable("parity_memory", "parity_memory_type");
}

void write_processes(Writer& w, const UnitSpec& u) {
    using D = Writer::Driver;
    for (const char* p : {"a", "b"})
        w.process(std::string("copy_clock_") + p, {std::string("clock_") + p}, {D{std::string("clock_") + p + "_int"}});
    for (const char* p : {"a", "b"})
        w.process(std::string("copy_enable_") + p, {std::string("enable_") + p},
                  {D{std::string("enable_") + p + "_int"}});
    for (const char* p : {"a", "b"})
        w.process(std::string("copy_aux_control_") + p, {std::string("aux_control_") + p},
                  {D{std::string("aux_control_") + p + "_int"}});
    for (const char* p : {"a", "b"})
        w.process(std::string("copy_set_reset_") + p, {std::string("set_reset_") + p},
                  {D{std::string("set_reset_") + p + "_int"}});
    w.process("copy_global_set_reset", {u.global_set_reset_signal}, {D{"global_set_reset_int"}});
    for (const char* input : {"data_in", "parity_in", "write_enable"})
        for (const char* p : {"a", "b"})
            w.process(std::string("widen_") + input + "_" + p, {std::string(input) + "_" + p},
                      {D{std::string(input) + "_" + p + "_wide"}});
    for (const char* p : {"a", "b"})
        w.process(std::string("widen_address_") + p, {std::string("address_") + p},
                  {D{std::string("address_") + p + "_wide"}});
    for (const char* p : {"a", "b"})
        w.process(std::string("form_collision_address_") + p, {std::string("address_") + p + "_wide"},
                  {D{std::string("collision_address_") + p}});
    w.process("main_ram_process", {"clock_a_int", "clock_b_int", "global_set_reset_int"},
              {D{"data_latch_a"}, D{"parity_latch_a"}, D{"data_latch_b"}, D{"parity_latch_b"}});
    for (const char* p : {"a", "b"}) {
        std::string s = p;
        // Its edge tests have no effect: it waits on nothing after its first run.
        w.process("edge_test_" + s, {}, {D{"register_data_" + s}, D{"register_parity_" + s}});
        w.process("output_stage_" + s, {"data_latch_" + s, "parity_latch_" + s},
                  {D{"data_out_" + s + "_stage"}, D{"parity_out_" + s + "_stage"}});
    }
    w.process("output_drive", {"data_out_a_stage", "parity_out_a_stage", "data_out_b_stage", "parity_out_b_stage"},
              {D{"data_out_a", true}, D{"parity_out_a", true}, D{"data_out_b", true}, D{"parity_out_b", true}});
}

void write_elaboration(Writer& w, const UnitSpec& u) {
    const int wider = block_ram::max_of_two(u.width_a, u.width_b);
    const int depth = block_ram::depth_for_width(wider), parity_depth = block_ram::parity_depth_for_width(wider);
    w.call("the wider port's width", max_of_two, "i(p,i,i)", {kSelf, w.param_arg("width_a"), w.param_arg("width_b")},
           "", "integer", "wider");
    w.call("data bits of port A", data_bits_for_width, "i(p,i)", {kSelf, w.param_arg("width_a")}, "data_bits_a",
           "integer");
    w.call("data bits of port B", data_bits_for_width, "i(p,i)", {kSelf, w.param_arg("width_b")}, "data_bits_b",
           "integer");
    w.call("data bits of a memory word", data_bits_for_width, "i(p,i)", {kSelf, result_arg("wider")}, "max_data_bits",
           "integer");
    w.call("parity bits of a memory word", parity_bits_for_width, "i(p,i)", {kSelf, result_arg("wider")},
           "max_parity_bits", "integer");
    w.call("lowest address element of port A", address_low_bit_for_width, "i(p,i)", {kSelf, w.param_arg("width_a")},
           "address_low_bit_a", "integer");
    w.call("lowest address element of port B", address_low_bit_for_width, "i(p,i)", {kSelf, w.param_arg("width_b")},
           "address_low_bit_b", "integer");
    for (const char* p : {"a", "b"}) {
        std::string s = p;
        std::vector<std::string> args = {kSelf, w.param_arg("width_" + s), result_arg("wider")};
        w.call("lane select of a narrow port " + s, lane_select_high_bit, "i(p,i,i)", args, "lane_select_high_bit_" + s,
               "integer");
        w.call("lane select of a 9-bit port " + s, lane_select_high_bit_9, "i(p,i,i)", args,
               "lane_select_high_bit_9_" + s, "integer");
        w.call("lane select of an 18-bit port " + s, lane_select_high_bit_18, "i(p,i,i)", args,
               "lane_select_high_bit_18_" + s, "integer");
    }
    w.call("bits of a word of the initialisation file", file_word_bits_for_width, "i(p,i)",
           {kSelf, result_arg("wider")}, "init_file_word_bits", "integer");
    w.call("the initialisation file's contents", read_hex_memory_init_file, "a(p,o,i)",
           {kSelf, w.constant_arg("init_contents_word_bits")}, "", "init_file_contents_type", "file_contents");
    w.call("initial data memory", initial_data_memory, "a(p,o,i,i,a,d)",
           {kSelf, int_arg(depth), w.constant_arg("max_data_bits"), w.param_arg("init_data"),
            result_arg("file_contents")},
           "data_memory", "data_memory_type");
    w.call("initial parity memory", initial_parity_memory, "a(p,o,i,i,a,d,i)",
           {kSelf, int_arg(parity_depth), w.constant_arg("max_parity_bits"), w.param_arg("init_parity"),
            result_arg("file_contents"),
            w.constant_arg("max_data_bits")},
           "parity_memory", "parity_memory_type");
}

}  // namespace

std::string data_file_text(const UnitSpec& u) {
    Writer w(naming(u.names));
    w.line("# Block RAM unit " + u.unit + ": " + u.note + ".");
    w.line("# Written by tools/block_ram_gen; do not edit.");
    w.line("format = 1");
    w.line("unit = " + quoted(u.unit));
    w.line("kind = \"architecture\"");
    w.line("source = \"block_ram_dual_port.vhd\"");
    w.line("entity = \"block_ram_dual_port\"");
    w.line("subprograms = 35");
    w.line();
    write_types(w, u);
    write_ports(w);
    write_signals(w, u);
    write_parameters(w, u);
    write_constants(w, u);
    write_tables(w);
    write_variables(w);
    write_processes(w, u);
    write_elaboration(w, u);
    return w.str();
}

}  // namespace nelto::block_ram_gen
