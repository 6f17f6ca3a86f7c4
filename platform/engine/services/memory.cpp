// Memory services: transient results, run-time-sized locals, comparison and concatenation.
#include <cstdarg>
#include <cstring>
#include <vector>

#include "engine/qni.h"
#include "platform/engine/core/engine_state.h"
#include "platform/engine/core/failure.h"

using nelto::engine::engine;
using nelto::engine::fail_run;

extern "C" void* qni_get_transient_memory(int64_t size) {
    if (size < 0) fail_run("transient memory of negative size " + std::to_string(size) + " requested");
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
    // Kept from call to call: a concatenation allocates nothing once the list has grown (the
    // engine calls no process or subprogram while one is built).
    static std::vector<Piece> pieces;
    pieces.clear();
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
            pieces.push_back({data, n, 0, bounds});
            total += n;
        } else if (tag == 'c') {
            int32_t element = va_arg(args, int32_t);
            pieces.push_back({nullptr, 1, element, nullptr});
            total += 1;
        } else {
            va_end(args);
            fail_run("array concatenation with an unknown operand tag " + std::to_string(tag));
        }
    }
    va_end(args);
    if (total > INT32_MAX) fail_run("array concatenation longer than the index range allows");

    auto* out = static_cast<uint8_t*>(qni_get_transient_memory(total * element_size));
    uint8_t* at = out;
    for (const auto& p : pieces) {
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
    if (!pieces.empty() && pieces.front().bounds && pieces.front().count > 0) {
        direction = pieces.front().bounds->direction;
        left = pieces.front().bounds->left;
    }
    if (out_bounds) {
        out_bounds->left = left;
        out_bounds->direction = direction;
        out_bounds->length = int32_t(total);
        out_bounds->right = left + direction * (int32_t(total) - 1);
    }
    return out;
}
