// The memory initialisation file: hexadecimal words, '@' address lines and comments, read at
// elaboration into an image of the memory words (data bits low, parity bits above them).
#pragma once

#include "block_ram/model.h"
#include "block_ram/text_layout.h"
#include "platform/stdpkg/std_logic_textio.h"

namespace nelto::block_ram {

namespace init_file {

// The rest of the current line: its characters (trailing carriage returns left out, so that a
// CR LF file reads like an LF file) and the length READ and HREAD have left.
struct Rest {
    const uint8_t* data = nullptr;
    int32_t length = 0;     // what is left of the line
    int32_t effective = 0;  // without trailing carriage returns
    bool starts_with(Text t) const {
        return effective >= t.length && std::memcmp(data, t.data, size_t(t.length)) == 0;
    }
    bool ends_with(Text t) const {
        return effective >= t.length && std::memcmp(data + effective - t.length, t.data, size_t(t.length)) == 0;
    }
    bool blank() const {
        for (int32_t i = 0; i < length; ++i)
            if (!is_blank(data[i])) return false;
        return true;
    }
};

inline Rest rest_of(access_object* line) {
    Rest r;
    if (qni_access_variable_is_null(line)) return r;
    const access_value* v = qni_access_variable_all(line);
    r.data = v->data;
    r.length = v->bounds->length;
    r.effective = r.length;
    while (r.effective > 0 && r.data[r.effective - 1] == '\r') --r.effective;
    return r;
}

// The file variable and the line, released on every way out of the reader, also when a failing
// range check or READLINE ends the run (the engine unwinds through the reader).
struct Handles {
    file_object* file = nullptr;
    access_object line{nullptr};
    Handles() = default;
    Handles(const Handles&) = delete;
    Handles& operator=(const Handles&) = delete;
    ~Handles() {
        qni_access_variable_delete(&line);
        qni_delete_file_variable(file);
    }
};

}  // namespace init_file

template <class G, class L>
uint8_t* Model<G, L>::read_hex_memory_init_file(char* image, vector_bounds* result, int32_t word_width) {
    return read_init_file(image, result, parameter_text(image, L::param_init_file_name, L::type_init_file_name_type),
                          word_width);
}

template <class G, class L>
uint8_t* Model<G, L>::read_init_file(char* image, vector_bounds* result, Text name, int32_t word_width) {
    namespace T = texts;
    using init_file::Rest;
    constexpr int32_t depth = G::depth, width = G::contents_word_bits, file_bits = G::file_word_bits;
    const size_t size = size_t(depth) * size_t(width);
    auto* contents = static_cast<uint8_t*>(qni_get_transient_memory(int64_t(size)));
    std::memset(contents, k0, size);
    *result = downto(depth - 1, 0);
    if (!geometry_ok(image)) return contents;

    init_file::Handles h;
    h.file = qni_create_file_variable_in_buffer(nullptr, "int_infile", &at<qni_type>(image, L::type_text_file), 0, 0, 1);
    const Text no_file = text_at(image, L::const_no_init_file_value, T::no_init_file_length);
    if (same_text(name, no_file)) return contents;
    const vector_bounds name_bounds = text_bounds(name.length);
    if (std_textio_file_open2(h.file, name.data, &name_bounds, QNI_READ_MODE) != QNI_OPEN_OK) {
        // One error naming the file; the contents stay all '0'.
        const Text message = text_at(image, L::const_init_file_open_text, T::init_file_open_length);
        const vector_bounds message_bounds = text_bounds(message.length);
        access_object report{nullptr};
        std_textio_write7(STD_TEXTIO, nullptr, &report, message.data, &message_bounds, 0, 0);
        std_textio_write7(STD_TEXTIO, nullptr, &report, name.data, &name_bounds, 0, 0);
        const access_value* text = qni_access_variable_all(&report);
        qni_report(reinterpret_cast<const char*>(text->data), text->bounds->length, severity_error);
        qni_access_variable_delete(&report);
        return contents;
    }

    const Text line_comment = text_at(image, L::const_line_comment_marker, T::marker_length);
    const Text short_open = text_at(image, L::const_short_comment_open_marker, T::marker_length);
    const Text short_close = text_at(image, L::const_short_comment_close_marker, T::marker_length);
    const Text block_open = text_at(image, L::const_block_comment_open_marker, T::marker_length);
    const Text block_close = text_at(image, L::const_block_comment_close_marker, T::marker_length);
    uint8_t word[file_bits];
    uint8_t address_word[32];
    const vector_bounds word_bounds = downto(file_bits - 1, 0), address_bounds = downto(31, 0);
    int32_t current = 0;
    bool in_block = false;

    while (!std_textio_endfile(h.file)) {
        std_textio_readline(STD_TEXTIO, nullptr, h.file, &h.line);
        for (Rest r = init_file::rest_of(&h.line); r.effective > 0; r = init_file::rest_of(&h.line)) {
            // A rest of blanks only ends the line (HREAD would run past its end).
            if (r.blank()) break;
            if (r.starts_with(line_comment) || (r.starts_with(short_open) && r.ends_with(short_close))) break;
            if (r.starts_with(block_open)) {
                in_block = true;
                break;
            }
            if (in_block) {
                if (r.ends_with(block_close)) in_block = false;
                break;
            }
            const int32_t before = r.length;
            if (r.data[0] == '@') {
                uint8_t at_sign = 0;
                std_textio_read8(STD_TEXTIO, nullptr, &h.line, &at_sign);
                uint8_t good = 0;
                std::memset(address_word, k0, sizeof address_word);
                // An '@' with no digits after it reads as a bad address: address 0.
                if (!init_file::rest_of(&h.line).blank())
                    ieee_std_logic_textio_hread_good(IEEE_P_3564397177, nullptr, &h.line, address_word, &address_bounds,
                                                     &good);
                current = dolmin_p_3222816464_sub_3182959421_279109243(DOLMIN_P_3222816464, address_word,
                                                                        &address_bounds);
                continue;
            }
            if (!index_ok(depth - 1, 0, -1, current)) return contents;
            uint8_t good = 0;
            ieee_std_logic_textio_hread_good(IEEE_P_3564397177, nullptr, &h.line, word, &word_bounds, &good);
            const int32_t word_high = qni::sub(word_width, 1);
            if (!slice_ok(file_bits - 1, 0, -1, word_high, 0, -1) || !slice_ok(width - 1, 0, -1, word_high, 0, -1))
                return contents;
            if (word_width > 0)
                std::memcpy(contents + size_t(depth - 1 - current) * size_t(width) + size_t(width - word_width),
                            word + (file_bits - word_width), size_t(word_width));
            if (good) ++current;
            // Every read takes at least one character; a rest that did not shrink ends the line.
            if (init_file::rest_of(&h.line).length >= before) break;
        }
    }
    return contents;
}

}  // namespace nelto::block_ram
