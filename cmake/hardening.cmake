# The hardening a distribution builds with, on by default: a stack protector, stack-clash
# protection, control-flow protection on x86-64, fortified C library calls, position-independent
# executables, full RELRO and immediate binding. A caller who gives compiler flags of its own
# (CMAKE_CXX_FLAGS or CXXFLAGS, as dpkg-buildflags does) keeps exactly those, so a packager's or a
# sanitizer's choice is never mixed with ours. ELF programs only: the browser build's WebAssembly
# has none of these.
if(CMAKE_CXX_FLAGS STREQUAL "" AND CMAKE_EXECUTABLE_FORMAT STREQUAL "ELF" AND NOT EMSCRIPTEN
   AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  include(CheckPIESupported)
  check_pie_supported()
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  add_compile_options(-fstack-protector-strong)
  # Probes on every large stack frame, so a frame cannot step over the guard page.
  include(CheckCXXCompilerFlag)
  check_cxx_compiler_flag(-fstack-clash-protection ALMANAC_HAVE_STACK_CLASH_PROTECTION)
  if(ALMANAC_HAVE_STACK_CLASH_PROTECTION)
    add_compile_options(-fstack-clash-protection)
  endif()
  # Branch targets marked for the processor's control-flow enforcement (CET). The marks are in
  # every object of ours; whether the program as a whole claims the property is up to the C
  # runtime's objects, so the linker is not made to claim it.
  if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|amd64)$")
    add_compile_options(-fcf-protection)
  endif()
  # Fortified calls need the optimiser; an unoptimised Debug build goes without them. Undefined
  # first, so a compiler that already sets a level does not warn of a redefinition.
  add_compile_options($<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE>
                      $<$<NOT:$<CONFIG:Debug>>:-D_FORTIFY_SOURCE=2>)
  add_link_options(LINKER:-z,relro LINKER:-z,now)
endif()
