// libFuzzer target for the text line readers: the input is a text file (after two control
// bytes) that is read as the memory-initialisation readers read theirs, with ENDFILE, READLINE,
// READ of a character or a string, and HREAD. Whatever the text, every operation must stay
// inside the line, keep the line's bounds consistent, and leave HREAD's target either the
// digits read (GOOD) or all '0'.
#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/qni_services.h"
#include "platform/engine/core/engine_state.h"
#include "platform/stdpkg/std_logic_textio.h"

namespace {

void check(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "invariant broken: %s\n", what);
    std::abort();
}

int32_t rest_length(access_object* line) {
    if (qni_access_variable_is_null(line)) return 0;
    const access_value* v = qni_access_variable_all(line);
    check(v->bounds && v->bounds->left == 1 && v->bounds->direction == 1, "line indexed 1 upward");
    check(v->bounds->length >= 0 && v->bounds->right == v->bounds->length, "line bounds agree");
    return v->bounds->length;
}

void hread(access_object* line, int32_t width) {
    std::vector<uint8_t> value(size_t(width), QNI_U);
    const vector_bounds bounds{width - 1, 0, -1, width};
    uint8_t good = 2;
    ieee_std_logic_textio_hread_good(nullptr, nullptr, line, value.data(), &bounds, &good);
    check(good == 0 || good == 1, "GOOD is a boolean");
    for (uint8_t v : value) check(v == QNI_0 || (good && v == QNI_1), "HREAD target is digits or all '0'");
}

// One line, consumed the way the block RAM readers do it.
void consume(access_object* line, int32_t word_bits, uint8_t mode) {
    for (int guard = 0; guard < 100000; ++guard) {
        const int32_t before = rest_length(line);
        if (before == 0) return;
        const access_value* v = qni_access_variable_all(line);
        if (v->data[0] == '@') {
            uint8_t c = 0;
            std_textio_read8(nullptr, nullptr, line, &c);
            check(c == '@', "READ of a character gives the first one");
            hread(line, 32);
        } else if (mode % 3 == 0) {
            uint8_t text[5] = {};
            const vector_bounds bounds{1, 5, 1, 5};
            uint8_t good = 2;
            std_textio_read13(nullptr, nullptr, line, text, &bounds, &good);
            check(good == 0 || good == 1, "GOOD is a boolean");
            if (!good) std_textio_read8(nullptr, nullptr, line, text);
        } else {
            hread(line, word_bits);
        }
        const int32_t after = rest_length(line);
        check(after <= before, "reading never lengthens the line");
        if (after == before) qni_access_variable_deallocate(line);  // a width HREAD cannot read
    }
}

// The readers open files below the data root only: the input goes to a file in a directory of
// the fuzzer's own, which becomes the data root, and is opened by its name there. The directory
// goes when the fuzzer ends.
struct InputDirectory {
    std::string path;
    InputDirectory() {
        std::string pattern = (std::filesystem::temp_directory_path() / "nelto_stdpkg_fuzz_XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            std::perror("stdpkg_fuzzer: cannot make its input directory");
            std::abort();
        }
        path = std::filesystem::canonical(pattern).string();
    }
    ~InputDirectory() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

const std::string& input_directory() {
    static const InputDirectory directory;
    return directory.path;
}

constexpr const char* kInputName = "input.txt";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    const int32_t word_bits = data[0] % 80;
    const uint8_t mode = data[1];
    const std::string& directory = input_directory();
    {
        std::ofstream out(std::filesystem::path(directory) / kInputName, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data + 2), std::streamsize(size - 2));
        check(bool(out.flush()), "the input file is written");
    }

    auto& engine = nelto::engine::engine();
    engine.options.data_root = directory;
    engine.report_sink = [](const nelto::engine::Report&) {};
    file_object* file = qni_create_file_variable_in_buffer(nullptr, "int_infile", nullptr, 0, 0, 1);
    const std::string name = kInputName;
    const vector_bounds name_bounds{1, int32_t(name.size()), 1, int32_t(name.size())};
    check(std_textio_file_open2(file, reinterpret_cast<const uint8_t*>(name.data()), &name_bounds, QNI_READ_MODE) ==
              QNI_OPEN_OK,
          "the input file opens");
    access_object line{};
    size_t lines = 0;
    while (!std_textio_endfile(file)) {
        std_textio_readline(nullptr, nullptr, file, &line);
        ++lines;
        check(lines <= size, "no more lines than bytes");
        consume(&line, word_bits, mode);
    }
    std_textio_readline(nullptr, nullptr, file, &line);  // past the end: an error, the line null
    check(qni_access_variable_is_null(&line), "a failed READLINE leaves the line null");
    qni_access_variable_delete(&line);
    qni_delete_file_variable(file);
    engine.transient.reset();
    return 0;
}
