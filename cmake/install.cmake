# Installation and the Debian package.
#   cmake --install build --prefix P   programs in P/bin, manual pages in
#                                      P/share/man/man1, databases in P/share/sift
#   cpack -G DEB (in the build folder) the same tree under /usr, as sift_VERSION_ARCH.deb
include(GNUInstallDirs)

set(sift_installed_programs alloysift resinsift kilnsift)
if(TARGET siftcheck)
  list(APPEND sift_installed_programs siftcheck)
endif()

install(TARGETS ${sift_installed_programs} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
foreach(program IN LISTS sift_installed_programs)
  install(FILES ${PROJECT_SOURCE_DIR}/man/${program}.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()
# Each program carries its own copy of its database; these are copies for a
# user to start an edited database from.
install(FILES ${PROJECT_SOURCE_DIR}/data/metals.dat ${PROJECT_SOURCE_DIR}/data/polymers.dat
              ${PROJECT_SOURCE_DIR}/data/ceramics.dat
        DESTINATION ${CMAKE_INSTALL_DATADIR}/sift)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME sift)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "sift developers")
set(CPACK_PACKAGE_CONTACT "sift developers <sift@example.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "materials selection for students of engineering materials")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "sift developers <sift@example.invalid>")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The long description; CPack puts the summary above it and indents it for
# the control file, an empty line becoming " .".
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Three text-mode programs that narrow a database of materials down, round by
round, to those that meet given requirements: alloysift for metals, resinsift
for polymers and kilnsift for ceramics. Each round gives a property a range,
with statistics of the materials still in play and a band of near misses,
or searches a text field for a keyword. Hits and near misses are shown as
record sheets that can be printed.

The programs run in any terminal as an 80 x 25, 16-colour screen.")

find_program(SIFT_DPKG_SHLIBDEPS dpkg-shlibdeps)
mark_as_advanced(SIFT_DPKG_SHLIBDEPS)
if(SIFT_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  # Without dpkg-dev the dependencies are named by hand: the C and C++
  # runtimes and the wide-character curses library.
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "libc6, libstdc++6, libgcc-s1, libncursesw6, libtinfo6")
endif()

include(CPack)
