// Initial contents of the two memories: cut out of the initial-value vectors when no file is
// named, otherwise taken from the image of the initialisation file.
#pragma once

#include "block_ram/model.h"
#include "block_ram/text_layout.h"

namespace nelto::block_ram {

namespace contents {

// A memory value of `words` words of `width` elements, every element 'U', in transient memory.
inline uint8_t* undefined_memory(int32_t words, int32_t width, vector_bounds* result) {
    const size_t size = size_t(words) * size_t(width);
    auto* memory = static_cast<uint8_t*>(qni_get_transient_memory(int64_t(size)));
    if (size) std::memset(memory, kU, size);
    *result = downto(words - 1, 0);
    return memory;
}

// Words 0 to word_count - 1 of a memory of `words` words of `width` elements, word i from
// elements (i * word_bits + word_bits - 1 downto i * word_bits) of the descending vector `init`.
// The data file gives word_count and word_bits: the bounds are INTEGER arithmetic, which ends
// the run where it leaves INTEGER.
inline void cut_words(uint8_t* memory, int32_t words, int32_t width, int32_t word_count, int32_t word_bits,
                      const uint8_t* init, const vector_bounds* init_bounds) {
    for (int32_t i = 0; i < word_count; ++i) {
        const int32_t low = qni::mul(i, word_bits), high = qni::sub(qni::add(low, word_bits), 1);
        if (!slice_ok(init_bounds->left, init_bounds->right, init_bounds->direction, high, low, -1)) return;
        if (!index_ok(words - 1, 0, -1, i)) return;
        // A word of another length cannot be assigned; a word of 0 bits or fewer has no elements.
        if (word_bits != width) {
            qni_size_not_matching(width, word_bits > 0 ? word_bits : 0, 0);
            return;
        }
        if (word_bits > 0)
            std::memcpy(memory + size_t(words - 1 - i) * size_t(width), init + (init_bounds->left - high),
                        size_t(word_bits));
    }
}

// Bits (offset + bits - 1 downto offset) of file word i into bits (bits - 1 downto 0) of memory
// word i, for i from 0 to word_count - 1 (all three given by the data file).
inline void copy_file_words(uint8_t* memory, int32_t words, int32_t width, const uint8_t* file, int32_t file_words,
                            int32_t file_width, int32_t word_count, int32_t bits, int32_t offset) {
    for (int32_t i = 0; i < word_count; ++i) {
        if (!slice_ok(file_width - 1, 0, -1, qni::sub(qni::add(offset, bits), 1), offset, -1) ||
            !index_ok(file_words - 1, 0, -1, i))
            return;
        if (!slice_ok(width - 1, 0, -1, qni::sub(bits, 1), 0, -1) || !index_ok(words - 1, 0, -1, i)) return;
        if (bits > 0)
            std::memcpy(memory + size_t(words - 1 - i) * size_t(width) + size_t(width - bits),
                        file + size_t(file_words - 1 - i) * size_t(file_width) + size_t(file_width - offset - bits),
                        size_t(bits));
    }
}

}  // namespace contents

template <class G, class L>
uint8_t* Model<G, L>::build_data_memory_from_vector(char*, vector_bounds* result, int32_t word_count,
                                                    int32_t word_bits, const uint8_t* init,
                                                    const vector_bounds* init_bounds) {
    uint8_t* memory = contents::undefined_memory(G::depth, G::word_bits, result);
    contents::cut_words(memory, G::depth, G::word_bits, word_count, word_bits, init, init_bounds);
    return memory;
}

template <class G, class L>
uint8_t* Model<G, L>::build_parity_memory_from_vector(char*, vector_bounds* result, int32_t word_count,
                                                      int32_t word_bits, const uint8_t* init,
                                                      const vector_bounds* init_bounds) {
    uint8_t* memory = contents::undefined_memory(G::parity_depth, G::parity_word_bits, result);
    contents::cut_words(memory, G::parity_depth, G::parity_word_bits, word_count, word_bits, init, init_bounds);
    return memory;
}

namespace contents {

template <class L>
bool no_init_file(char* image) {
    return same_text(parameter_text(image, L::param_init_file_name, L::type_init_file_name_type),
                     text_at(image, L::const_no_init_file_value, texts::no_init_file_length));
}

}  // namespace contents

template <class G, class L>
uint8_t* Model<G, L>::initial_data_memory(char* image, vector_bounds* result, int32_t word_count, int32_t word_bits,
                                          const uint8_t* init, const vector_bounds* init_bounds,
                                          const uint8_t* file_contents) {
    if (geometry_ok(image) && contents::no_init_file<L>(image))
        return build_data_memory_from_vector(image, result, word_count, word_bits, init, init_bounds);
    uint8_t* memory = contents::undefined_memory(G::depth, G::word_bits, result);
    if (geometry_ok(image))
        contents::copy_file_words(memory, G::depth, G::word_bits, file_contents, G::depth, G::contents_word_bits,
                                  word_count, word_bits, 0);
    return memory;
}

template <class G, class L>
uint8_t* Model<G, L>::initial_parity_memory(char* image, vector_bounds* result, int32_t word_count, int32_t word_bits,
                                            const uint8_t* init, const vector_bounds* init_bounds,
                                            const uint8_t* file_contents, int32_t parity_offset) {
    if (geometry_ok(image) && contents::no_init_file<L>(image))
        return build_parity_memory_from_vector(image, result, word_count, word_bits, init, init_bounds);
    uint8_t* memory = contents::undefined_memory(G::parity_depth, G::parity_word_bits, result);
    if (geometry_ok(image) && word_bits > 0)
        contents::copy_file_words(memory, G::parity_depth, G::parity_word_bits, file_contents, G::depth,
                                  G::contents_word_bits, word_count, word_bits, parity_offset);
    return memory;
}

}  // namespace nelto::block_ram
