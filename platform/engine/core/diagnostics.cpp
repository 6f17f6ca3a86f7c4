#include "platform/engine/core/diagnostics.h"

namespace nelto::engine {

namespace {
std::string& name_of_program() {
    static std::string name = "nelto_sim";
    return name;
}

std::string& usage_of_program() {
    static std::string usage =
        "Usage: nelto_sim [OPTIONS]\n"
        "Runs the simulation of the nelto_top design and its testbench.\n";
    return usage;
}

std::string compose(const std::string& file, int line, const std::string& item, const std::string& message) {
    std::string text = file;
    if (line > 0) text += ":" + std::to_string(line);
    text += ": ";
    if (!item.empty()) text += "'" + item + "': ";
    return text + message;
}
}  // namespace

DataFileError::DataFileError(std::string file, int line, std::string item, const std::string& message)
    : std::runtime_error(compose(file, line, item, message)),
      file_(std::move(file)),
      line_(line),
      item_(std::move(item)),
      detail_(message) {}

const std::string& program_name() { return name_of_program(); }
void set_program_name(std::string name) { name_of_program() = std::move(name); }
const std::string& program_usage() { return usage_of_program(); }
void set_program_usage(std::string usage) { usage_of_program() = std::move(usage); }

}  // namespace nelto::engine
