// The memory-initialisation file of core_utility_package: one line per memory word, the word's
// bits as '0'/'1' characters, most significant first. The reader reads every line up to the end
// of the file, the last one included.
#include <climits>
#include <cstring>

#include "cores/core_utility/utility_internal.h"

using namespace nelto::cores;
using namespace nelto::cores::core_utility_detail;

namespace {

constexpr void* kNoContext = nullptr;  // called from a function

// depth x width bits, or -1 after a failure report when depth or width is below 1 or the size
// does not fit an INTEGER.
int64_t memory_size(char* image, int32_t depth, int32_t width) {
    const int64_t total = int64_t(depth) * width;
    if (depth < 1 || width < 1 || total > INT32_MAX) {
        fail(image, L::const_mem_size_failure, text_length::mem_size_failure);
        return -1;
    }
    return total;
}

// The file variable and line of one call, ended on every return path.
struct text_file {
    file_object* file;
    access_object line{};

    explicit text_file(char* image)
        : file(qni_create_file_variable_in_buffer(nullptr, "meminitfile", type_at(image, L::type_text_file), 0, 0, 1)) {}
    ~text_file() {
        std_textio_file_close(file);
        qni_access_variable_delete(&line);
        qni_delete_file_variable(file);
    }
    bool open(const uint8_t* name, const vector_bounds* name_bounds, uint8_t kind) {
        return std_textio_file_open2(file, name, name_bounds, kind) == QNI_OPEN_OK;
    }
};

void report_with_name(char* image, std::size_t text, int32_t length, const uint8_t* name,
                      const vector_bounds* name_bounds, int32_t severity) {
    report(concat(string_type(image), text_constant(image, text, length), {name, *name_bounds}), severity);
}

}  // namespace

extern "C" {

uint8_t* tamrelcorelib_p_1837083571_sub_2661601645_2256494746(char* image, vector_bounds* result, const uint8_t* file_name,
                                const vector_bounds* file_name_bounds, int32_t limit, int32_t width, int32_t depth) {
    const int64_t total = memory_size(image, depth, width);
    if (total < 0) return new_result(result, descending(-1, 0));
    const vector_bounds out_bounds = descending(int32_t(total - 1), 0);
    uint8_t* out = new_result(result, out_bounds);
    std::memset(out, QNI_0, std::size_t(total));

    text_file f(image);
    if (!f.open(file_name, file_name_bounds, QNI_READ_MODE)) {
        report_with_name(image, L::const_mem_open_failure, text_length::mem_open_failure, file_name, file_name_bounds,
                         severity_failure);
        return out;
    }
    const int32_t lines_to_read = depth <= limit ? depth : limit;
    const vector_bounds word_bounds = descending(width, 1);  // s(width) is the line's first character
    auto* word = static_cast<uint8_t*>(qni_get_memory(width));
    std::memset(word, 0, std::size_t(width));
    int64_t offset = 0;
    for (int32_t count = 0; count < lines_to_read && !std_textio_endfile(f.file); ++count) {
        std_textio_readline(STD_TEXTIO, kNoContext, f.file, &f.line);
        uint8_t good = 0;
        std_textio_read13(STD_TEXTIO, kNoContext, &f.line, word, &word_bounds, &good);
        if (!good)
            report_with_name(image, L::const_mem_read_failure, text_length::mem_read_failure, file_name,
                             file_name_bounds, severity_failure);
        for (int32_t j = 0; j < width; ++j) {
            const uint8_t ch = word[position_of(&word_bounds, j + 1)];
            out[position_of(&out_bounds, int32_t(offset + j))] = ch == '1' ? QNI_1 : QNI_0;
        }
        offset += width;
    }
    qni_put_memory(width, word);
    return out;
}

uint8_t tamrelcorelib_p_1837083571_sub_1493827436_2256494746(char* image, const uint8_t* file_name, const vector_bounds* file_name_bounds,
                                int32_t depth, int32_t width, const uint8_t* data, const vector_bounds* data_bounds) {
    report_with_name(image, L::const_mem_write_note, text_length::mem_write_note, file_name, file_name_bounds,
                     severity_note);
    const int64_t total = memory_size(image, depth, width);
    if (total < 0) return 0;
    // p(1 to total) := data, then '0' after the data's rightmost element.
    const int32_t n = length_of(data_bounds);
    qni_vhdl_check_range_of_slice(1, int32_t(total), 1, 1, n, 1);
    auto* p = static_cast<uint8_t*>(qni_get_memory(total));
    std::memset(p, QNI_0, std::size_t(total));
    if (n > 0) std::memcpy(p, data, std::size_t(n));

    bool written = false;
    {
        text_file f(image);
        if (!f.open(file_name, file_name_bounds, QNI_WRITE_MODE)) {
            report_text(image, L::const_mem_write_open_failure, text_length::mem_write_open_failure, severity_failure);
        } else {
            const vector_bounds word_bounds = descending(width, 1);
            for (int64_t offset = 0; offset < total; offset += width) {
                // The words come from p's right end: the first line holds p's last width elements.
                const uint8_t* word = p + (total - offset - width);
                vector_bounds bits_bounds;
                const uint8_t* bits = tamrelcorelib_p_1837083571_sub_2522873192_2256494746(image, &bits_bounds, word, &word_bounds);
                std_textio_write2(STD_TEXTIO, kNoContext, &f.line, bits, &bits_bounds, 0, 0);
                std_textio_writeline(STD_TEXTIO, kNoContext, f.file, &f.line);
            }
            written = true;
        }
    }
    qni_put_memory(total, p);
    return written ? 1 : 0;
}

}  // extern "C"
