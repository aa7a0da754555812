# How the three programs are linked: statically by default, as static PIEs where the toolchain
# makes them. A static program has no loader to place the C++ runtime and the C library at each
# start, and immediate binding (hardening) has nothing left to bind. A static PIE rather than a
# plain static program: the plain one registers its unwind tables at start, so its first
# exception sorts all of them, while a static PIE finds them through its header as a dynamic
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
# nearly all of it resident. lld places the functions that cmake/start_up/PROGRAM.order names
# first and together: those the program's start-ups, answers and dialogues run, as the link_order
# target records them, so the pages a run touches lie together. A list holds the names of one
# toolchain (its first lines say which); a program built with another links without it. With
# warnings as errors, lld's warning for a listed name the program lacks fails the link, so a list
# gone stale with a renamed or removed function is seen at once:
# `cmake --build build --target link_order` writes the lists again. Each program also has a copy
# linked without its order, in bin-unordered/ beside bin/, which the bench measures beside it and
# the recorder runs. GNU ld has no such option (before 2.43): without lld the programs link as
# before, larger in memory.
option(ALMANAC_LINK_ORDER "Link the programs with lld, the functions a start runs placed together"
       ON)
set(almanac_lld OFF)
set(almanac_start_up_dir ${CMAKE_CURRENT_LIST_DIR}/start_up)
set(almanac_start_up_first ${CMAKE_CURRENT_LIST_DIR}/start_up_first.ld)
if(ALMANAC_LINK_ORDER AND almanac_static AND ALMANAC_HAVE_STATIC_PIE)
  include(CheckLinkerFlag)
  check_linker_flag(CXX -fuse-ld=lld ALMANAC_HAVE_LLD)
  set(almanac_lld ${ALMANAC_HAVE_LLD})
  if(NOT almanac_lld)
    message(STATUS "No lld: the programs are linked without their start-up order")
  endif()
  execute_process(COMMAND getconf GNU_LIBC_VERSION OUTPUT_VARIABLE almanac_libc
                  OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  string(CONCAT almanac_toolchain "${CMAKE_CXX_COMPILER_ID} ${CMAKE_CXX_COMPILER_VERSION} "
         "${CMAKE_BUILD_TYPE} ${CMAKE_SYSTEM_PROCESSOR}, ${almanac_libc}, flags '${CMAKE_CXX_FLAGS}'")
endif()

# Packed relative relocations (DT_RELR): the relocations a static PIE applies to itself at start
# are held as bitmaps of the words to move, not as a 24-byte entry each. The linker must know the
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

# almanac_static_link(TARGET): the static link above for one program, without its order.
function(almanac_static_link target)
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
  # The parts of the static libraries that nothing calls are left out, so the image holds only
  # what a run can reach.
  target_link_options(${target} PRIVATE LINKER:--gc-sections)
  if(almanac_lld)
    # Code and read-only data apart, and a full-length build ID, as GNU ld links.
    target_link_options(${target} PRIVATE -fuse-ld=lld LINKER:-z,separate-code
                        LINKER:--build-id=sha1)
  endif()
endfunction()

# almanac_unordered_copy(TARGET): TARGET built again as bin-unordered/TARGET, linked without its
# order; its compile settings are read from TARGET when the build is generated.
function(almanac_unordered_copy target)
  get_target_property(sources ${target} SOURCES)
  get_target_property(libraries ${target} LINK_LIBRARIES)
  set(copy ${target}_unordered)
  add_executable(${copy} ${sources})
  target_link_libraries(${copy} PRIVATE ${libraries})
  target_include_directories(${copy} PRIVATE $<TARGET_PROPERTY:${target},INCLUDE_DIRECTORIES>)
  target_compile_definitions(${copy} PRIVATE $<TARGET_PROPERTY:${target},COMPILE_DEFINITIONS>)
  set_target_properties(${copy} PROPERTIES OUTPUT_NAME ${target}
                        RUNTIME_OUTPUT_DIRECTORY ${ALMANAC_BIN_DIR}-unordered)
  almanac_static_link(${copy})
endfunction()

# almanac_link_mode(TARGET): the link mode above for one program, with its order where its list
# is of this toolchain.
function(almanac_link_mode target)
  almanac_static_link(${target})
  if(NOT almanac_lld)
    return()
  endif()
  almanac_unordered_copy(${target})
  set(order ${almanac_start_up_dir}/${target}.order)
  set(recorded "")
  if(EXISTS ${order})
    file(STRINGS ${order} recorded REGEX "^# toolchain: " LIMIT_COUNT 1)
  endif()
  if(NOT recorded STREQUAL "# toolchain: ${almanac_toolchain}")
    message(STATUS "${target} is linked without its order: cmake/start_up/${target}.order is not "
                   "of this toolchain (${almanac_toolchain})")
    return()
  endif()
  # What every run reaches that lld places after .text goes before it (start_up_first.ld).
  target_link_options(${target} PRIVATE LINKER:--symbol-ordering-file=${order}
                      LINKER:-T,${almanac_start_up_first})
  if(ALMANAC_WARNINGS_AS_ERRORS)
    target_link_options(${target} PRIVATE LINKER:--fatal-warnings)
  endif()
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${order} ${almanac_start_up_first})
endfunction()
