# `make package`: a Debian package of what `cmake --install` installs, made
# by CPack. Its dependencies are worked out from the programs' libraries
# (dpkg-shlibdeps); Debian's copyright file and changelog go with it.

set(MOONSHADE_MAINTAINER "The moonshade developers <moonshade@moonshade.example>"
    CACHE STRING "The Debian package's maintainer, name <address>")

# The copyright file in Debian's machine-readable format, its licence text
# taken from LICENSE (Debian calls the MIT licence Expat).
file(STRINGS ${PROJECT_SOURCE_DIR}/LICENSE _moonshade_licence_lines)
set(_moonshade_licence "")
foreach(line IN LISTS _moonshade_licence_lines)
  if(line STREQUAL "")
    string(APPEND _moonshade_licence " .\n")
  else()
    string(APPEND _moonshade_licence " ${line}\n")
  endif()
endforeach()
file(WRITE ${PROJECT_BINARY_DIR}/debian/copyright
  "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
  "Upstream-Name: moonshade\n"
  "Source: ${MOONSHADE_HOMEPAGE}\n"
  "\n"
  "Files: *\n"
  "Copyright: 2026 The moonshade developers\n"
  "License: Expat\n"
  "${_moonshade_licence}")
install(FILES ${PROJECT_BINARY_DIR}/debian/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

configure_file(${PROJECT_SOURCE_DIR}/data/debian/changelog.in ${PROJECT_BINARY_DIR}/debian/changelog
               @ONLY)
add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/debian/changelog.gz
  COMMAND ${MOONSHADE_GZIP} -9nkf ${PROJECT_BINARY_DIR}/debian/changelog
  DEPENDS ${PROJECT_BINARY_DIR}/debian/changelog
  VERBATIM)
add_custom_target(moonshade_changelog ALL DEPENDS ${PROJECT_BINARY_DIR}/debian/changelog.gz)
add_dependencies(moonshade_installables moonshade_changelog)
install(FILES ${PROJECT_BINARY_DIR}/debian/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME moonshade)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${MOONSHADE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "see why the Moon is not a mirror")
set(CPACK_PACKAGE_DESCRIPTION [[A teaching program about the light the Moon reflects towards the Earth.
It draws the Moon as a ball of small flat tiles lit by the Sun and seen
from the Earth, and shades every tile with a reflection model whose
glossiness the pupils change with a scroll bar: a rough surface lights
the whole sunlit side, a mirror-like one leaves the disc almost dark, as
Al Haytham argued. The windows speak English and Greek.

The package also holds moonshade-render, which runs the scene without a
display and writes its reports and pictures.]])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${MOONSHADE_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The fonts the windows ask for by name: DejaVu Sans, and its condensed face
# (in the extra package), in which the read-outs fit their designed widths,
# the Greek ones too. Qt falls back to other fonts without them.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-core, fonts-dejavu-extra")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
