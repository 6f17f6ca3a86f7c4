// grid_netlist W D: writes the W x D benchmark grid netlist to standard output.
#include <charconv>
#include <cstdio>
#include <stdexcept>
#include <string_view>

#include "bench/grid/generate.h"

namespace {

bool parse_size(std::string_view text, int& value) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

}  // namespace

int main(int argc, char** argv) {
    int width = 0, depth = 0;
    if (argc != 3) {
        std::fprintf(stderr, "usage: grid_netlist WIDTH DEPTH > netlist\n");
        return 2;
    }
    if (!parse_size(argv[1], width) || !parse_size(argv[2], depth)) {
        std::fprintf(stderr, "grid_netlist: error: WIDTH and DEPTH must be whole numbers, got '%s' and '%s'\n", argv[1],
                     argv[2]);
        return 2;
    }
    try {
        std::string text = nelto::bench::generate_grid(width, depth);
        if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::fflush(stdout) != 0) {
            std::fprintf(stderr, "grid_netlist: error: cannot write the netlist\n");
            return 1;
        }
    } catch (const std::invalid_argument& error) {
        std::fprintf(stderr, "grid_netlist: error: %s\n", error.what());
        return 2;
    }
    return 0;
}
