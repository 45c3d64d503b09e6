# The languages of the windows. Every text they show is marked with
# MOONSHADE_TEXT (platform/text.h), which lupdate reads as QT_TRANSLATE_NOOP.
# The build turns each i18n/*.ts into a catalogue built into the Qt platform
# (":/i18n/moonshade_<code>.qm"); `cmake --build build --target
# update_translations` (or `make translations`) brings the .ts files up to
# date with the sources, and the test translations.complete fails while a
# text has no finished translation.

set(MOONSHADE_TS_FILES ${PROJECT_SOURCE_DIR}/i18n/moonshade_el.ts)
# Where texts are marked: the windows' logic and the platforms.
file(GLOB MOONSHADE_TEXT_SOURCES CONFIGURE_DEPENDS
     ${PROJECT_SOURCE_DIR}/app/*.h ${PROJECT_SOURCE_DIR}/app/*.cpp
     ${PROJECT_SOURCE_DIR}/platform/*.h ${PROJECT_SOURCE_DIR}/platform/*.cpp
     ${PROJECT_SOURCE_DIR}/hosts/qt/*.h ${PROJECT_SOURCE_DIR}/hosts/qt/*.cpp
     ${PROJECT_SOURCE_DIR}/hosts/web/*.h ${PROJECT_SOURCE_DIR}/hosts/web/*.cpp)
set(MOONSHADE_LUPDATE_OPTIONS -tr-function-alias QT_TRANSLATE_NOOP+=MOONSHADE_TEXT
    -locations none)

qt_add_translations(moonshade_qt
  TS_FILES ${MOONSHADE_TS_FILES}
  SOURCES ${MOONSHADE_TEXT_SOURCES}
  INCLUDE_DIRECTORIES ${PROJECT_SOURCE_DIR}
  LUPDATE_OPTIONS ${MOONSHADE_LUPDATE_OPTIONS} -no-obsolete
  LRELEASE_OPTIONS -silent
  RESOURCE_PREFIX /i18n)

# The same sources and options for the completeness check.
list(JOIN MOONSHADE_TEXT_SOURCES "\n" _moonshade_source_lines)
file(WRITE ${PROJECT_BINARY_DIR}/translation_sources.lst "${_moonshade_source_lines}\n")
