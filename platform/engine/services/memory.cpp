// Memory services: transient results, run-time-sized locals, comparison and concatenation.
#include <cstdarg>
#include <cstring>
#include <vector>

#include "engine/qni.h"
#include "platform/engine/core/engine_state.h"
#include "platform/engine/core/failure.h"

using nelto::engine::engine;
using nelto::engine::fail_run;

namespace {
[[noreturn, gnu::noinline, gnu::cold]] void negative_size(int64_t size) {
    fail_run("transient memory of negative size " + std::to_string(size) + " requested");
}
}  // namespace

extern "C" void* qni_get_transient_memory(int64_t size) {
    if (size < 0) [[unlikely]] negative_size(size);
    return engine().transient.allocate(size_t(size));
}

extern "C" void* qni_get_memory(int64_t size) {
    if (size < 0) fail_run("memory block of negative size " + std::to_string(size) + " requested");
    void* block = ::operator new(size_t(size > 0 ? size : 1));
    engine().memory_stack.emplace_back(size, block);
    return block;
}

extern "C" void qni_put_memory(int64_t size, void* block) {
    auto& stack = engine().memory_stack;
    if (stack.empty() || stack.back().second != block || stack.back().first != size)
        fail_run("memory block given back out of order (blocks are returned last taken, first given back)");
    ::operator delete(block);
    stack.pop_back();
}

extern "C" uint8_t qni_mem_cmp(const void* a, const void* b, int64_t size) {
    if (size <= 0) return 1;
    return std::memcmp(a, b, size_t(size)) == 0 ? 1 : 0;
}

extern "C" void* qni_base_array_concat(void* /*reserved*/, vector_bounds* out_bounds, const qni_type* result_type,
                                       ...) {
    int32_t element_size = result_type && result_type->element_size > 0 ? result_type->element_size : 1;
    struct Piece {
        const uint8_t* data;
        int32_t count;
        int32_t element;
        const vector_bounds* bounds;
    };
    // The operands: a few in most concatenations, kept here; more go to the heap.
    constexpr size_t kInline = 16;
    Piece inline_pieces[kInline];
    std::vector<Piece> more;
    size_t count = 0;
    auto add = [&](const Piece& piece) {
        if (count < kInline) {
            inline_pieces[count++] = piece;
            return;
        }
        if (more.empty()) more.assign(inline_pieces, inline_pieces + kInline);
        more.push_back(piece);
        ++count;
    };
    int64_t total = 0;
    va_list args;
    va_start(args, result_type);
    for (;;) {
        int tag = va_arg(args, int);
        if (tag == 'e') break;
        if (tag == 'a') {
            auto* data = va_arg(args, const uint8_t*);
            auto* bounds = va_arg(args, const vector_bounds*);
            int32_t n = bounds ? bounds->length : 0;
            add({data, n, 0, bounds});
            total += n;
        } else if (tag == 'c') {
            int32_t element = va_arg(args, int32_t);
            add({nullptr, 1, element, nullptr});
            total += 1;
        } else {
            va_end(args);
            fail_run("array concatenation with an unknown operand tag " + std::to_string(tag));
        }
    }
    va_end(args);
    if (total > INT32_MAX) fail_run("array concatenation longer than the index range allows");
    const Piece* const pieces = count <= kInline ? inline_pieces : more.data();

    auto* out = static_cast<uint8_t*>(qni_get_transient_memory(total * element_size));
    uint8_t* at = out;
    for (const Piece* piece = pieces; piece != pieces + count; ++piece) {
        const Piece& p = *piece;
        if (p.data) {
            if (p.count > 0) std::memcpy(at, p.data, size_t(p.count) * size_t(element_size));
        } else {
            std::memcpy(at, &p.element, size_t(element_size) < sizeof(int32_t) ? size_t(element_size) : sizeof(int32_t));
        }
        at += size_t(p.count) * size_t(element_size);
    }
    // The language's rule: the result takes the left bound and direction of the left operand
    // when that is a non-null array; otherwise those of the index subtype of the result type
    // (an unconstrained type's descriptor holds its index subtype's range).
    int32_t direction = 1, left = 0;
    if (result_type && result_type->bounds.direction != 0) {
        direction = result_type->bounds.direction;
        left = result_type->bounds.left;
    }
    if (count != 0 && pieces[0].bounds && pieces[0].count > 0) {
        direction = pieces[0].bounds->direction;
        left = pieces[0].bounds->left;
    }
    if (out_bounds) {
        out_bounds->left = left;
        out_bounds->direction = direction;
        out_bounds->length = int32_t(total);
        out_bounds->right = left + direction * (int32_t(total) - 1);
    }
    return out;
}
