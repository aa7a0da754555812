# How the three programs are linked: statically by default. Most of a dynamic program's start-up
# is the loader placing the C++ runtime and the C library; a static one starts in well under half
# the time with a third of the memory, and immediate binding (hardening) costs it nothing. The
# programs need nothing a static C library cannot give: no user or host lookups through NSS, no
# dlopen; setlocale still reads the system's locales. Where position-independent executables are
# on, the programs are static PIEs. A build with sanitizers in its flags links as their run-times
# need, dynamically. A distribution that links dynamically by convention passes
# -DALMANAC_STATIC=OFF.
option(ALMANAC_STATIC "Link the programs statically (static PIEs where PIE is on)" ON)

# almanac_link_mode(TARGET): the link mode above for one program.
function(almanac_link_mode target)
  if(NOT ALMANAC_STATIC OR NOT CMAKE_EXECUTABLE_FORMAT STREQUAL "ELF" OR EMSCRIPTEN
     OR CMAKE_CXX_FLAGS MATCHES "-fsanitize")
    return()
  endif()
  get_target_property(pie ${target} POSITION_INDEPENDENT_CODE)
  if(pie)
    # CMake's own PIE link flags would come last and undo -static-pie: the property is unset,
    # and the code still compiled position-independent.
    set_property(TARGET ${target} PROPERTY POSITION_INDEPENDENT_CODE)
    target_compile_options(${target} PRIVATE ${CMAKE_CXX_COMPILE_OPTIONS_PIE})
    target_link_options(${target} PRIVATE -static-pie)
  else()
    target_link_options(${target} PRIVATE -static)
  endif()
  # The parts of the static libraries that nothing calls are left out: that halves halfyear's
  # code, and the pages of it the loader's read-ahead makes resident.
  target_link_options(${target} PRIVATE LINKER:--gc-sections)
endfunction()
