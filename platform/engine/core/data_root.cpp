#include "platform/engine/core/data_root.h"

#include <filesystem>
#include <vector>

#include "platform/engine/core/engine_state.h"

namespace nelto::engine {

namespace fs = std::filesystem;

namespace {

// The directories a name may lie below: --data-root, or the working directory and the
// program's directory.
std::vector<fs::path> data_roots() {
    const Engine& e = engine();
    std::error_code ec;
    if (!e.options.data_root.empty()) return {fs::absolute(e.options.data_root, ec).lexically_normal()};
    std::vector<fs::path> roots{fs::current_path(ec).lexically_normal()};
    if (!e.executable_dir.empty()) roots.push_back(fs::path(e.executable_dir).lexically_normal());
    return roots;
}

bool lies_below(const fs::path& name, const fs::path& root) {
    const fs::path relative = name.lexically_normal().lexically_relative(root);
    return !relative.empty() && *relative.begin() != "..";
}

// `path` with its symbolic links followed, if it still lies below a data root (its links
// followed too); a path that does not exist is given back as it is, and opening it fails.
std::optional<std::string> real_path_below_root(const std::string& path, std::string& why) {
    std::error_code ec;
    const fs::path real = fs::canonical(path, ec);
    if (ec) return path;
    for (const fs::path& root : data_roots()) {
        const fs::path real_root = fs::canonical(root, ec);
        if (!ec && lies_below(real, real_root)) return real.string();
    }
    why = "through a symbolic link it leads outside the data root (to '" + real.string() + "')";
    return std::nullopt;
}

}  // namespace

std::string data_root_problem(const std::string& directory) {
    std::error_code ec;
    const auto status = fs::status(directory, ec);
    if (ec) return "cannot use '" + directory + "': " + ec.message();
    if (!fs::is_directory(status)) return "'" + directory + "' is not a directory";
    return {};
}

std::optional<std::string> data_name_path(const std::string& name, std::string& why) {
    if (name.empty() || name.find('\0') != std::string::npos) {
        why = "the name is empty or holds a NUL character";
        return std::nullopt;
    }
    const fs::path path(name);
    if (path.is_absolute()) {
        for (const fs::path& root : data_roots())
            if (lies_below(path, root)) return real_path_below_root(name, why);
        why = "it lies outside the data root";
        return std::nullopt;
    }
    int depth = 0;
    for (const auto& part : path) {
        if (part == "..") --depth;
        else if (part != "." && !part.empty()) ++depth;
        if (depth < 0) {
            why = "it leaves the data root";
            return std::nullopt;
        }
    }
    return real_path_below_root(engine().resolve_data_path(name), why);
}

}  // namespace nelto::engine
