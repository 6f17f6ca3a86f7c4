// Where the design's files are: the data files the units registered and the files their data
// names (a block RAM's initialisation file), all below one data root: --data-root, or else the
// working directory, or else the program's own directory.
#pragma once

#include <optional>
#include <string>

namespace nelto::engine {

// `--data-root`'s directory, checked once the command line is read: empty when it is usable,
// else why not ("'/x' is not a directory").
std::string data_root_problem(const std::string& directory);

// The file a name in the data stands for: a relative name below the data root (found as the
// data files are), an absolute one as it is if it lies below it; an existing file by its real
// path, its symbolic links followed. nullopt, with `why`, for a name that is empty, leaves the
// data root through "..", lies outside it, or leads outside it through a symbolic link (the
// file's real path must lie below the data root's real path).
std::optional<std::string> data_name_path(const std::string& name, std::string& why);

}  // namespace nelto::engine
