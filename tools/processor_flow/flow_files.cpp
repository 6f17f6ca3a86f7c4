#include "tools/processor_flow/flow_files.h"

#include "platform/engine/core/whole_file.h"
#include "tools/processor_flow/flow_error.h"

namespace nelto::processor_flow {

std::string read_input_file(const std::filesystem::path& path, uint64_t max_bytes, const std::string& noun) {
    try {
        return engine::read_whole_file(path, max_bytes, noun);
    } catch (const engine::FileError& e) {
        throw FlowError(path.string() + ": cannot " + (e.opening() ? "open " : "read ") + noun + ": " + e.what());
    }
}

void write_output_file(const std::filesystem::path& path, std::string_view text) {
    if (path.has_parent_path()) {
        const std::filesystem::path directory = path.parent_path();
        std::error_code error;
        if (std::filesystem::exists(directory, error) && !std::filesystem::is_directory(directory, error))
            throw FlowError(directory.string() + ": cannot write " + path.filename().string() +
                            " into it: it is not a directory");
        std::filesystem::create_directories(directory, error);
        if (error) throw FlowError(directory.string() + ": cannot create the directory: " + error.message());
    }
    try {
        engine::write_whole_file(path, text);
    } catch (const engine::FileError& e) {
        throw FlowError(path.string() + ": cannot write the file: " + e.what());
    }
}

}  // namespace nelto::processor_flow
