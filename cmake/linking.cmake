# How the three programs are linked: statically by default, as static PIEs where the toolchain
# makes them. Most of a dynamic program's start-up is the loader placing the C++ runtime and the
# C library; a static one starts in well under half the time with a third of the memory, and
# immediate binding (hardening) costs it nothing. A static PIE rather than a plain static
# program: the plain one registers its unwind tables at start, so its first exception sorts all
# of them (over a millisecond), while a static PIE finds them through its header as a dynamic
# program does. The programs need nothing a static C library cannot give: no user or host
# lookups through NSS, no dlopen, no locale loaded (the glyph form is told from the locale's
# name). A build with sanitizers in its flags links as their run-times need, dynamically. A
# distribution that links dynamically by convention passes -DALMANAC_STATIC=OFF.
option(ALMANAC_STATIC "Link the programs statically (as static PIEs where possible)" ON)

set(almanac_static OFF)
if(ALMANAC_STATIC AND CMAKE_EXECUTABLE_FORMAT STREQUAL "ELF" AND NOT EMSCRIPTEN
   AND NOT CMAKE_CXX_FLAGS MATCHES "-fsanitize")
  set(almanac_static ON)
  include(CheckCXXSourceCompiles)
  set(CMAKE_REQUIRED_FLAGS -fPIE)
  set(CMAKE_REQUIRED_LINK_OPTIONS -static-pie)
  check_cxx_source_compiles("int main() { return 0; }" ALMANAC_HAVE_STATIC_PIE)
  unset(CMAKE_REQUIRED_FLAGS)
  unset(CMAKE_REQUIRED_LINK_OPTIONS)
  # Every library a program links must then be position-independent code.
  if(ALMANAC_HAVE_STATIC_PIE)
    set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  endif()
  # Each function and object in a section of its own: the link below then leaves out the unused
  # functions of our libraries, not only their unused files, and can place each function alone.
  add_compile_options(-ffunction-sections -fdata-sections)
endif()

# The link order. A program's file pages become resident sixteen at a time around each page that
# its run touches, so a start running a few hundred functions spread over the whole image makes
# nearly all of it resident. lld places the functions that start_up.order names first and
# together: those the start-ups, the answers and the dialogues run, recorded from the programs by
# tools/link_order/write_order.sh. That takes over a third off each program's peak memory. GNU ld
# has no such option (before 2.43): without lld the programs link as before, larger in memory.
option(ALMANAC_LINK_ORDER "Link the programs with lld, the functions a start runs placed together"
       ON)
set(almanac_lld OFF)
set(almanac_start_up_order ${CMAKE_CURRENT_LIST_DIR}/start_up.order)
set(almanac_start_up_first ${CMAKE_CURRENT_LIST_DIR}/start_up_first.ld)
if(ALMANAC_LINK_ORDER AND almanac_static AND ALMANAC_HAVE_STATIC_PIE)
  include(CheckLinkerFlag)
  check_linker_flag(CXX -fuse-ld=lld ALMANAC_HAVE_LLD)
  set(almanac_lld ${ALMANAC_HAVE_LLD})
  if(NOT almanac_lld)
    message(STATUS "No lld: the programs are linked without their start-up order")
  endif()
endif()

# Packed relative relocations (DT_RELR): the two thousand relocations a static PIE applies to
# itself at start, each a 24-byte entry read and applied in turn, become a few hundred words of
# bitmaps, which costs a tenth of the instructions and of the pages read. The linker must know the
# option, and a static PIE's own start-up code must apply them (glibc 2.36), which only a run
# shows: a C library without it would leave them unapplied and the program would crash.
# lld 14 knows the option by another name.
set(almanac_relr OFF)
set(almanac_relr_option LINKER:-z,pack-relative-relocs)
set(almanac_relr_check ALMANAC_HAVE_STATIC_PIE_RELR)
if(almanac_lld)
  set(almanac_relr_option -fuse-ld=lld LINKER:--pack-dyn-relocs=relr)
  set(almanac_relr_check ALMANAC_HAVE_STATIC_PIE_RELR_LLD)
endif()
if(CMAKE_EXECUTABLE_FORMAT STREQUAL "ELF" AND NOT EMSCRIPTEN)
  include(CheckLinkerFlag)
  check_linker_flag(CXX LINKER:-z,pack-relative-relocs ALMANAC_HAVE_PACK_RELATIVE_RELOCS)
  if((ALMANAC_HAVE_PACK_RELATIVE_RELOCS OR almanac_lld) AND ALMANAC_HAVE_STATIC_PIE
     AND NOT CMAKE_CROSSCOMPILING)
    include(CheckCXXSourceRuns)
    set(CMAKE_REQUIRED_FLAGS -fPIE)
    set(CMAKE_REQUIRED_LINK_OPTIONS -static-pie ${almanac_relr_option})
    check_cxx_source_runs([[
      static int values[4];
      static int* const places[] = {values, values + 1, values + 2, values + 3};
      int main() { return places[3] - places[0] == 3 && *places[2] == 0 ? 0 : 1; }]]
      ${almanac_relr_check})
    unset(CMAKE_REQUIRED_FLAGS)
    unset(CMAKE_REQUIRED_LINK_OPTIONS)
    set(almanac_relr ${${almanac_relr_check}})
  elseif(ALMANAC_HAVE_PACK_RELATIVE_RELOCS AND NOT almanac_static)
    # The dynamic loader says whether it applies them: the linker then marks the program as
    # needing a C library that does.
    set(almanac_relr ON)
  endif()
endif()

# almanac_link_mode(TARGET): the link mode above for one program.
function(almanac_link_mode target)
  if(almanac_relr)
    target_link_options(${target} PRIVATE ${almanac_relr_option})
  endif()
  if(NOT almanac_static)
    return()
  endif()
  if(ALMANAC_HAVE_STATIC_PIE)
    # CMake's own PIE link flags would come last and undo -static-pie: the property is unset,
    # and the program's code still compiled position-independent.
    set_property(TARGET ${target} PROPERTY POSITION_INDEPENDENT_CODE)
    target_compile_options(${target} PRIVATE ${CMAKE_CXX_COMPILE_OPTIONS_PIE})
    target_link_options(${target} PRIVATE -static-pie)
  else()
    target_link_options(${target} PRIVATE -static)
  endif()
  # The parts of the static libraries that nothing calls are left out: that halves halfyear's
  # code, and the pages of it the loader's read-ahead makes resident.
  target_link_options(${target} PRIVATE LINKER:--gc-sections)
  if(almanac_lld)
    # A name the program lacks (another program's function, a C library's other version) is
    # passed over. Code and read-only data apart, and a full-length build ID, as GNU ld links.
    target_link_options(${target} PRIVATE -fuse-ld=lld
      LINKER:--symbol-ordering-file=${almanac_start_up_order} LINKER:--no-warn-symbol-ordering
      LINKER:-T,${almanac_start_up_first} LINKER:-z,separate-code LINKER:--build-id=sha1)
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${almanac_start_up_order}
                 ${almanac_start_up_first})
  endif()
endfunction()
