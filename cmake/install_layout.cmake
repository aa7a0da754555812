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

install(FILES man/monthview.1 man/halfyear.1 man/dayfinder.1
  DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES README.md NEWS LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR})
