// Process and subprogram tables of a unit. The table handed to the engine is the entries
// array; the header in front of it tells the engine the table's length and, for subprograms,
// each entry's C signature, so that an elaboration call whose signature does not fit the
// function is refused instead of made. A unit compiled for one parameter set lists in its
// process table's header the parameter values folded into its code, so that an instance given
// other values is refused instead of run.
#pragma once

#include <array>
#include <cstddef>
#include <type_traits>

#include "engine/qni.h"

namespace qni {

template <std::size_t N>
struct process_table {
    qni_table_header header{QNI_TABLE_MAGIC, static_cast<uint32_t>(N), nullptr, nullptr, 0};
    qni_process_fn entries[N];
};

template <std::size_t N>
struct subprogram_table {
    qni_table_header header{QNI_TABLE_MAGIC, static_cast<uint32_t>(N), nullptr, nullptr, 0};
    qni_subprogram entries[N];
};

template <class... F>
constexpr process_table<sizeof...(F)> make_process_table(F... fns) {
    return {{QNI_TABLE_MAGIC, sizeof...(F), nullptr, nullptr, 0}, {fns...}};
}

// The same with the parameters folded into the unit's code (a static array: the engine keeps
// pointing to it).
template <std::size_t N, class... F>
constexpr process_table<sizeof...(F)> make_folded_process_table(const qni_folded_parameter (&folded)[N], F... fns) {
    return {{QNI_TABLE_MAGIC, sizeof...(F), nullptr, folded, static_cast<uint32_t>(N)}, {fns...}};
}

namespace signature_detail {

// The C kind of a result or argument: v void, p pointer, o pointer to vector_bounds, b one
// byte, i 32-bit integer, t 64-bit integer, r double; '?' for anything else (never callable).
template <class T>
constexpr char c_kind() {
    using U = std::remove_cv_t<T>;
    if constexpr (std::is_void_v<U>) {
        return 'v';
    } else if constexpr (std::is_pointer_v<U>) {
        return std::is_same_v<std::remove_cv_t<std::remove_pointer_t<U>>, vector_bounds> ? 'o' : 'p';
    } else if constexpr (std::is_same_v<U, double>) {
        return 'r';
    } else if constexpr (std::is_integral_v<U> || std::is_enum_v<U>) {
        return sizeof(U) == 1 ? 'b' : sizeof(U) == 4 ? 'i' : sizeof(U) == 8 ? 't' : '?';
    } else {
        return '?';
    }
}

// "r(a,b,...)": the result's kind, then the arguments' kinds.
template <class R, class... A>
constexpr std::array<char, 4 + 2 * sizeof...(A)> c_signature_text() {
    std::array<char, 4 + 2 * sizeof...(A)> text{};
    const char kinds[] = {c_kind<A>()..., '\0'};
    std::size_t at = 0;
    text[at++] = c_kind<R>();
    text[at++] = '(';
    for (std::size_t i = 0; i < sizeof...(A); ++i) {
        if (i) text[at++] = ',';
        text[at++] = kinds[i];
    }
    text[at++] = ')';
    return text;
}

template <class F>
struct c_signature;
template <class R, class... A>
struct c_signature<R (*)(A...)> {
    static constexpr auto text = c_signature_text<R, A...>();
};
template <class R, class... A>
struct c_signature<R (*)(A...) noexcept> : c_signature<R (*)(A...)> {};

}  // namespace signature_detail

// Subprograms have many signatures; each entry is stored as a plain function address and cast
// back to its own type by whoever calls it. The header keeps each entry's C signature.
template <class... F>
subprogram_table<sizeof...(F)> make_subprogram_table(F... fns) {
    if constexpr (sizeof...(F) == 0) {
        return {};
    } else {
        static constexpr const char* signatures[] = {signature_detail::c_signature<F>::text.data()...};
        return {{QNI_TABLE_MAGIC, sizeof...(F), signatures, nullptr, 0}, {reinterpret_cast<qni_subprogram>(fns)...}};
    }
}

// The header of a table registered with the engine, or null when the table carries none.
inline const qni_table_header* table_header_of(const void* entries) {
    auto* header = reinterpret_cast<const qni_table_header*>(static_cast<const char*>(entries) -
                                                              sizeof(qni_table_header));
    return header->magic == QNI_TABLE_MAGIC ? header : nullptr;
}

}  // namespace qni
