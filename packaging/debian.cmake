# The Debian package: what the top level installs, with the manual page, the copyright file and the
# changelog that Debian asks of every package, and the control fields.

set(ROADROUTE_MAINTAINER "Road Route packager <packager@roadroute.invalid>" CACHE STRING
  "The package's Maintainer, as \"Name <address>\": whoever builds the package for others sets theirs")

# Debian wants both gzipped at the highest level and without a time stamp, so that a package built
# twice from the same sources holds the same bytes.
set(package_documents ${CMAKE_CURRENT_BINARY_DIR}/packaging)
configure_file(${CMAKE_CURRENT_LIST_DIR}/changelog.in ${package_documents}/changelog @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/roadroute.1 ${package_documents}/roadroute.1 COPYONLY)
foreach(document changelog roadroute.1)
  add_custom_command(OUTPUT ${package_documents}/${document}.gz
    COMMAND gzip -9nkf ${package_documents}/${document}
    DEPENDS ${package_documents}/${document}
    VERBATIM)
endforeach()
add_custom_target(package_documents ALL
  DEPENDS ${package_documents}/changelog.gz ${package_documents}/roadroute.1.gz)

install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright ${package_documents}/changelog.gz
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/roadroute)
install(FILES ${package_documents}/roadroute.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# Debian's own packages lose these two sections as they are stripped; lintian notes a program that
# keeps them. Only a stripping install (CPack's, `cmake --install --strip`) drops them.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
      \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/roadroute\"
      COMMAND_ERROR_IS_FATAL ANY)
  endif()")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME roadroute)
set(CPACK_PACKAGE_CONTACT "${ROADROUTE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Road route finder with a Traditional Chinese window (路徑搜尋)")
# One line of the control file each, within 80 columns; CPack indents them and writes the empty line
# as " .".
set(CPACK_PACKAGE_DESCRIPTION [[
Road Route holds a small road network in memory: six named roads joined by
one-way connections with integer distances, each road with at most two onward
connections. The user picks a start road and a destination; the program finds
a route by a greedy walk that takes the shorter connection at every fork and
resumes from the branches it passed over at a dead end, and shows the route
and its total distance. Roads can be connected, and new ones created, while it
runs.

Its window is in Traditional Chinese. It works with the Orca screen reader,
and road names can be typed with IBus and Fcitx5 input methods.]])
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_STRIP_FILES ON)
# The libraries the program links come from dpkg-shlibdeps, with their versions; Qt loads its
# platform plugins at run time, and the window's Chinese glyphs come from the CJK font.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-noto-cjk")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")  # a native window on Wayland desktops
include(CPack)
