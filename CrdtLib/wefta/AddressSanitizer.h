// WEFTA_ADDRESS_SANITIZER is 1 in a build the address sanitizer instruments, else 0. GCC says so
// with __SANITIZE_ADDRESS__, clang only through __has_feature.
#pragma once

#if defined(__SANITIZE_ADDRESS__)
#define WEFTA_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define WEFTA_ADDRESS_SANITIZER 1
#endif
#endif

#ifndef WEFTA_ADDRESS_SANITIZER
#define WEFTA_ADDRESS_SANITIZER 0
#endif
