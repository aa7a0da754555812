# The install layout by GNUInstallDirs, and a build tree of the same shape: programs in
# build/bin, their data where the installed programs will look for it relative to themselves
# (build/share/almanac in the default layout), so both work from any directory.
include(GNUInstallDirs)

# The year files' folder seen from the programs' folder, and the configured installation's.
file(RELATIVE_PATH ALMANAC_DATA_FROM_BIN ${CMAKE_INSTALL_FULL_BINDIR}
  ${CMAKE_INSTALL_FULL_DATADIR}/almanac)
set(ALMANAC_INSTALLED_DATA_DIR ${CMAKE_INSTALL_FULL_DATADIR}/almanac)

# Nothing but the three programs goes to build/bin.
set(ALMANAC_BIN_DIR ${CMAKE_BINARY_DIR}/bin)
cmake_path(ABSOLUTE_PATH ALMANAC_DATA_FROM_BIN BASE_DIRECTORY ${ALMANAC_BIN_DIR} NORMALIZE
  OUTPUT_VARIABLE ALMANAC_DATA_DIR)
cmake_path(IS_PREFIX CMAKE_BINARY_DIR ${ALMANAC_DATA_DIR} NORMALIZE data_in_build_tree)
if(NOT data_in_build_tree)
  # A data directory outside the prefix of the programs: the build tree keeps the default shape,
  # and its programs find their data in the current directory only.
  set(ALMANAC_DATA_DIR ${CMAKE_BINARY_DIR}/share/almanac)
endif()

# The man pages carry the version of the project() line: configured into build/man, and
# installed from there.
foreach(program monthview halfyear dayfinder)
  configure_file(man/${program}.1.in ${CMAKE_BINARY_DIR}/man/${program}.1 @ONLY)
  install(FILES ${CMAKE_BINARY_DIR}/man/${program}.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()
install(FILES README.md NEWS LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR})

# Shell completions where each shell looks for them: bash-completion's folder as its pkg-config
# file names it for this installation's data folder (share/bash-completion/completions without
# pkg-config), zsh's folder for the completions of packaged programs, and fish's. Each can be set
# with -DALMANAC_BASH_COMPLETION_DIR=..., -DALMANAC_ZSH_COMPLETION_DIR=... or
# -DALMANAC_FISH_COMPLETION_DIR=...; a relative folder is taken under the prefix given at install
# time.
if(NOT DEFINED ALMANAC_BASH_COMPLETION_DIR)
  set(ALMANAC_BASH_COMPLETION_DIR ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)
  find_program(ALMANAC_PKG_CONFIG pkg-config)
  mark_as_advanced(ALMANAC_PKG_CONFIG)
  if(ALMANAC_PKG_CONFIG)
    execute_process(
      COMMAND ${ALMANAC_PKG_CONFIG} --define-variable=datadir=${CMAKE_INSTALL_FULL_DATADIR}
        --variable=completionsdir bash-completion
      OUTPUT_VARIABLE asked OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE failed)
    if(NOT failed AND IS_ABSOLUTE "${asked}")
      set(ALMANAC_BASH_COMPLETION_DIR ${asked})
      cmake_path(IS_PREFIX CMAKE_INSTALL_PREFIX ${asked} NORMALIZE under_prefix)
      if(under_prefix)
        file(RELATIVE_PATH ALMANAC_BASH_COMPLETION_DIR ${CMAKE_INSTALL_PREFIX} ${asked})
      endif()
    endif()
  endif()
endif()
if(NOT DEFINED ALMANAC_ZSH_COMPLETION_DIR)
  set(ALMANAC_ZSH_COMPLETION_DIR ${CMAKE_INSTALL_DATADIR}/zsh/vendor-completions)
endif()
if(NOT DEFINED ALMANAC_FISH_COMPLETION_DIR)
  set(ALMANAC_FISH_COMPLETION_DIR ${CMAKE_INSTALL_DATADIR}/fish/vendor_completions.d)
endif()

# One completion file for the three programs in each shell. zsh reads the programs' names from
# the file's #compdef line; bash-completion and fish load a program's completion by the program's
# name, so there the file goes in under monthview's name and the other two names link to it. The
# links are made in build/completion and installed as links.
set(completion_dir ${CMAKE_BINARY_DIR}/completion)
configure_file(completion/almanac.bash ${completion_dir}/bash/monthview COPYONLY)
configure_file(completion/almanac.fish ${completion_dir}/fish/monthview.fish COPYONLY)
foreach(program halfyear dayfinder)
  file(CREATE_LINK monthview ${completion_dir}/bash/${program} SYMBOLIC)
  file(CREATE_LINK monthview.fish ${completion_dir}/fish/${program}.fish SYMBOLIC)
endforeach()
install(FILES ${completion_dir}/bash/monthview ${completion_dir}/bash/halfyear
  ${completion_dir}/bash/dayfinder DESTINATION ${ALMANAC_BASH_COMPLETION_DIR})
install(FILES completion/_almanac DESTINATION ${ALMANAC_ZSH_COMPLETION_DIR})
install(FILES ${completion_dir}/fish/monthview.fish ${completion_dir}/fish/halfyear.fish
  ${completion_dir}/fish/dayfinder.fish DESTINATION ${ALMANAC_FISH_COMPLETION_DIR})
