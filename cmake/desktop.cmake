# The program as a desktop program: its icon (data/moonshade.svg, and PNG
# sizes made from it), its desktop entry, its AppStream entry, manual pages
# made from the programs' --help, and where `cmake --install` puts them.

include(GNUInstallDirs)

# Public addresses. Set them when the project has a home of its own; until
# then they name the reserved example domain.
set(MOONSHADE_HOMEPAGE "https://moonshade.example/" CACHE STRING "The project's home page")
set(MOONSHADE_SCREENSHOT_URL "${MOONSHADE_HOMEPAGE}screenshot.png"
    CACHE STRING "A screenshot for software centres (docs/screenshot.png, published)")
set(MOONSHADE_APP_ID "example.moonshade.Moonshade"
    CACHE STRING "The AppStream identifier: the home page's domain reversed, then the name")

find_program(MOONSHADE_RSVG_CONVERT rsvg-convert REQUIRED)
find_program(MOONSHADE_HELP2MAN help2man REQUIRED)
find_program(MOONSHADE_GZIP gzip REQUIRED)

# ------------------------------------------------------------------ icon
set(_moonshade_svg ${PROJECT_SOURCE_DIR}/data/moonshade.svg)
set(_moonshade_icon_dir ${PROJECT_BINARY_DIR}/icons)
file(MAKE_DIRECTORY ${_moonshade_icon_dir})
# The sizes of the hicolor theme; those up to 256 are built into the
# program for its windows.
set(_moonshade_icons "")
set(_moonshade_window_icons "")
foreach(size 16 22 24 32 48 64 128 256 512)
  set(png ${_moonshade_icon_dir}/moonshade-${size}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${MOONSHADE_RSVG_CONVERT} --width ${size} --height ${size} --output ${png}
            ${_moonshade_svg}
    DEPENDS ${_moonshade_svg}
    COMMENT "Drawing the icon at ${size} pixels"
    VERBATIM)
  list(APPEND _moonshade_icons ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME moonshade.png)
  if(size LESS_EQUAL 256)
    list(APPEND _moonshade_window_icons ${png})
  endif()
endforeach()
qt_add_resources(moonshade_qt moonshade_icons
  PREFIX /icons
  BASE ${_moonshade_icon_dir}
  FILES ${_moonshade_window_icons})
add_custom_target(moonshade_icons ALL DEPENDS ${_moonshade_icons})
install(FILES ${_moonshade_svg} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The desktop file's name is the AppStream identifier, which Qt gives the
# window system too.
target_compile_definitions(moonshade PRIVATE MOONSHADE_APP_ID="${MOONSHADE_APP_ID}")

# ------------------------------------------------------------------ entries
install(FILES ${PROJECT_SOURCE_DIR}/data/moonshade.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications RENAME ${MOONSHADE_APP_ID}.desktop)
configure_file(${PROJECT_SOURCE_DIR}/data/moonshade.metainfo.xml.in
               ${PROJECT_BINARY_DIR}/${MOONSHADE_APP_ID}.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/${MOONSHADE_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# ------------------------------------------------------------------ manuals
# Each page is the program's --help, set by help2man and compressed.
set(_moonshade_manuals "")
function(_moonshade_manual program summary)
  set(page ${PROJECT_BINARY_DIR}/man/${program}.1)
  add_custom_command(OUTPUT ${page}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/man
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
            ${MOONSHADE_HELP2MAN} --no-info --section 1 --name ${summary}
            --version-string ${PROJECT_VERSION} --output ${page} $<TARGET_FILE:${program}>
    COMMAND ${MOONSHADE_GZIP} -9nf ${page}
    DEPENDS ${program}
    COMMENT "Writing the manual page of ${program}"
    VERBATIM)
  set(_moonshade_manuals ${_moonshade_manuals} ${page}.gz PARENT_SCOPE)
  install(FILES ${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endfunction()
_moonshade_manual(moonshade "see why the Moon is not a mirror")
_moonshade_manual(moonshade-render "the Moon scene of moonshade without a display")
add_custom_target(moonshade_manuals ALL DEPENDS ${_moonshade_manuals})

# ------------------------------------------------------------------ programs
install(TARGETS moonshade moonshade-render RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/README.md
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

# What an installation needs built: `make install` and `make package` build
# this target, not the tests.
add_custom_target(moonshade_installables)
add_dependencies(moonshade_installables moonshade moonshade-render moonshade_icons moonshade_manuals)
