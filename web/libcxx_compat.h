// What the browser build's standard library (emscripten 3.1.6's libc++) lacks of C++20 and the
// console uses, built on the compiler's own support. Included before every source of that build.
#pragma once

#include <version>

#if !defined(__cpp_lib_bit_cast)
namespace std {
template <class To, class From>
constexpr To bit_cast(const From& from) noexcept {
  return __builtin_bit_cast(To, from);
}
}  // namespace std
#endif
