// Whether a sanitizer's allocator serves every block of this build (gcc names it by a macro,
// clang by a feature): the program's own allocation functions stand aside, and a limit on the
// address space means nothing (the sanitizer maps terabytes of shadow memory).
#pragma once

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__) || defined(__SANITIZE_HWADDRESS__)
#define NELTO_SANITIZER_ALLOCATES 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer) || \
    __has_feature(hwaddress_sanitizer)
#define NELTO_SANITIZER_ALLOCATES 1
#endif
#endif
