// What std::terminate runs when an exception escapes or none is active: the C++ library's
// default handler, defined here in the programs themselves so that the library's own is never
// linked in. Its lines are the library's, but the exception's type is named as the compiler
// encodes it (St13runtime_error): the library's version reads that through the demangler, forty
// kilobytes of code and two hundred pointers that every start would otherwise relocate, for a
// line that only a program already broken ever prints.
#include <cxxabi.h>
#include <unistd.h>

#include <cstdlib>
#include <exception>
#include <string_view>
#include <typeinfo>

#include "terminal/fd_sink.h"

namespace {

// The process is about to abort: a line that cannot be written has nowhere else to go.
void tell(std::string_view text) {
  static_cast<void>(almanac::write_all(STDERR_FILENO, text));
}

}  // namespace

// The name is the library's, declared in <exception>: the linker takes this definition, and the
// library's default handler points at it.
void __gnu_cxx::__verbose_terminate_handler() {
  // A handler that fails while it tells (a what() that throws) comes back here.
  static bool telling = false;
  if (telling) {
    tell("terminate called recursively\n");
    std::abort();
  }
  telling = true;
  const std::type_info* type = abi::__cxa_current_exception_type();
  if (type == nullptr) {
    tell("terminate called without an active exception\n");
    std::abort();
  }
  tell("terminate called after throwing an instance of '");
  tell(type->name());
  tell("'\n");
  try {
    throw;
  } catch (const std::exception& error) {
    tell("  what():  ");
    tell(error.what());
    tell("\n");
  } catch (...) {
    // Other types have nothing more to tell.
  }
  std::abort();
}
