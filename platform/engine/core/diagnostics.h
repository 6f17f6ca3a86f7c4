// Errors found in data files and on the command line, before anything runs.
#pragma once

#include <stdexcept>
#include <string>

namespace nelto::engine {

// A fault in a data file: the file, the line (0 when the fault has no line) and the item
// (a declaration's name, a field, an instance label) it concerns.
class DataFileError : public std::runtime_error {
public:
    DataFileError(std::string file, int line, std::string item, const std::string& message);
    const std::string& file() const { return file_; }
    int line() const { return line_; }
    const std::string& item() const { return item_; }
    const std::string& detail() const { return detail_; }

private:
    std::string file_;
    int line_;
    std::string item_;
    std::string detail_;
};

// The program's name at the start of its messages ("nelto_sim: error: ..."): "nelto_sim" unless
// a program built on the engine sets its own before it starts the engine.
const std::string& program_name();
void set_program_name(std::string name);
// The first lines of --help: how the program is called and what it runs.
const std::string& program_usage();
void set_program_usage(std::string usage);

// A bad command line.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace nelto::engine
