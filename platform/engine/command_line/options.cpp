#include "platform/engine/command_line/options.h"

#include <CLI/CLI.hpp>
#include <cctype>
#include <charconv>

#include "platform/engine/core/diagnostics.h"
#include "platform/engine/core/time_text.h"

namespace nelto::engine {

namespace {

// Follows the program's usage lines.
constexpr const char* kOptionsText =
    "\n"
    "Options:\n"
    "  --stop-time=TIME      stop at simulation time TIME, e.g. 10ns, 1.5us, 2ms\n"
    "                        (units fs, ps, ns, us, ms, sec; default 1us)\n"
    "  --stop-delta=N        fail after N delta cycles at one time (default 5000)\n"
    "  --assert-level=LEVEL  stop at a report of LEVEL or above: note, warning, error,\n"
    "                        failure (default) or none\n"
    "  --vcd=FILE            record waveforms into FILE (VCD format)\n"
    "  --wave-include=GLOB   record only signals whose hierarchical name matches GLOB\n"
    "                        (* ? [a-z]; repeatable; default: all signals)\n"
    "  --stats               print run statistics at the end\n"
    "  --data-root=DIR       read the design's data files below DIR (default: the working\n"
    "                        directory, then the program's directory)\n"
    "  -h, --help            print this help and exit\n"
    "  --version             print the version and exit\n"
    "\n"
    "Exit codes:\n"
    "  0  the stop time was reached with no report of error or failure\n"
    "  1  a report of error or failure, a failed check, or the delta-cycle limit\n"
    "  2  a bad command line or bad data files\n"
    "  3  an output (the waveform, the reports, this text) could not be written\n"
    "  130, 143  SIGINT or SIGTERM ended the run after the current time step\n";

[[noreturn]] void usage_error(const std::string& text) { throw UsageError(text); }

std::string lower(std::string text) {
    for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// In "--vcd --stats" the parser takes "--stats" as the file name; such a value means the
// option's own value was left out.
void require_value(const std::string& value, const char* option) {
    if (value.rfind("--", 0) == 0) usage_error(std::string("option '") + option + "' needs a value");
}

int64_t parse_stop_time(const std::string& text) {
    require_value(text, "--stop-time");
    std::string why;
    std::optional<int64_t> ps = parse_time_text(text, &why);
    if (!ps) usage_error("--stop-time: bad time '" + text + "' (" + why + ")");
    return *ps;
}

uint32_t parse_stop_delta(const std::string& text) {
    require_value(text, "--stop-delta");
    uint32_t count = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || count == 0) {
        usage_error("--stop-delta: bad count '" + text + "' (a whole number from 1 to 4294967295)");
    }
    return count;
}

int parse_assert_level(const std::string& text) {
    static constexpr const char* kLevels[] = {"note", "warning", "error", "failure", "none"};
    require_value(text, "--assert-level");
    std::string key = lower(text);
    for (int level = 0; level < 5; ++level) {
        if (key == kLevels[level]) return level;
    }
    usage_error("--assert-level: bad level '" + text + "' (note, warning, error, failure, none)");
}

// CLI11's own messages start with the option's name; turn the common ones into ours.
[[noreturn]] void rethrow_parse_error(const CLI::ParseError& error) {
    std::string text = error.what();
    if (dynamic_cast<const CLI::ArgumentMismatch*>(&error)) {
        std::string option = text.substr(0, text.find_first_of(": "));
        if (option.rfind("-", 0) != 0) option = "--" + option;
        if (text.find("flag override") != std::string::npos) usage_error("option '" + option + "' takes no value");
        usage_error("option '" + option + "' needs a value");
    }
    usage_error(text);
}

void require_not_empty(const std::string& value, const char* option, const char* what) {
    require_value(value, option);
    if (value.empty()) usage_error(std::string(option) + ": " + what + " is empty");
}

// "--stats=", "--help=", "-h=" and "--version=": a flag given an empty value, which the parser
// would take as the flag alone (a non-empty value is its own "takes no value" fault).
void reject_empty_flag_values(const std::vector<std::string>& arguments) {
    for (const std::string& argument : arguments) {
        if (argument == "--") return;
        for (const char* flag : {"--stats", "--help", "-h", "--version"})
            if (argument == std::string(flag) + "=") usage_error(std::string("option '") + flag + "' takes no value");
    }
}

// Leftover arguments: unknown options, or anything after "--".
void reject_extras(const std::vector<std::string>& extras) {
    bool after_marker = false;
    for (const std::string& argument : extras) {
        if (argument == "--" && !after_marker) {
            after_marker = true;
            continue;
        }
        if (!after_marker && argument.size() > 1 && argument[0] == '-') {
            usage_error("unknown option '" + argument.substr(0, argument.find('=')) + "' (see --help)");
        }
        usage_error("unexpected argument '" + argument + "' (" + program_name() + " takes options only; see --help)");
    }
}

}  // namespace

RunOptions parse_command_line(int argc, char** argv) {
    RunOptions options;
    std::string stop_time, stop_delta, assert_level;

    CLI::App app{"", "nelto_sim"};
    app.set_help_flag();
    app.allow_extras();
    auto single = [&app](const char* name, std::string& target) {
        app.add_option(name, target)->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    };
    single("--stop-time", stop_time);
    single("--stop-delta", stop_delta);
    single("--assert-level", assert_level);
    single("--vcd", options.vcd_path);
    single("--data-root", options.data_root);
    app.add_option("--wave-include", options.wave_include)->allow_extra_args(false);
    app.add_flag("--stats", options.stats)->disable_flag_override();
    app.add_flag("-h,--help", options.help)->disable_flag_override();
    app.add_flag("--version", options.version)->disable_flag_override();

    try {
        std::vector<std::string> arguments;
        for (int i = argc - 1; i >= 1; --i) arguments.emplace_back(argv[i] ? argv[i] : "");
        reject_empty_flag_values({arguments.rbegin(), arguments.rend()});
        app.parse(arguments);  // takes them in reverse order
    } catch (const CLI::ParseError& error) {
        rethrow_parse_error(error);
    }

    if (options.help) {
        options.message = program_usage() + kOptionsText;
        return options;
    }
    if (options.version) {
        options.message = program_name() + " " + NELTO_VERSION + "\n";
        return options;
    }
    reject_extras(app.remaining());

    if (app.count("--stop-time")) {
        options.stop_time = parse_stop_time(stop_time);
        options.stop_time_given = true;
    }
    if (app.count("--stop-delta")) options.stop_delta = parse_stop_delta(stop_delta);
    if (app.count("--assert-level")) options.assert_level = parse_assert_level(assert_level);
    if (app.count("--vcd")) require_not_empty(options.vcd_path, "--vcd", "the file name");
    if (app.count("--data-root")) require_not_empty(options.data_root, "--data-root", "the directory name");
    for (const std::string& glob : options.wave_include) require_not_empty(glob, "--wave-include", "the pattern");
    return options;
}

}  // namespace nelto::engine
