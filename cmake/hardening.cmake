# The hardening a distribution builds with, on by default: a stack protector, fortified C library
# calls, position-independent executables, full RELRO and immediate binding. A caller who gives
# compiler flags of its own (CMAKE_CXX_FLAGS or CXXFLAGS, as dpkg-buildflags does) keeps exactly
# those, so a packager's or a sanitizer's choice is never mixed with ours. ELF programs only: the
# browser build's WebAssembly has none of these.
if(CMAKE_CXX_FLAGS STREQUAL "" AND CMAKE_EXECUTABLE_FORMAT STREQUAL "ELF" AND NOT EMSCRIPTEN
   AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  include(CheckPIESupported)
  check_pie_supported()
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  add_compile_options(-fstack-protector-strong)
  # Fortified calls need the optimiser; an unoptimised Debug build goes without them. Undefined
  # first, so a compiler that already sets a level does not warn of a redefinition.
  add_compile_options($<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE>
                      $<$<NOT:$<CONFIG:Debug>>:-D_FORTIFY_SOURCE=2>)
  add_link_options(LINKER:-z,relro LINKER:-z,now)
endif()
