# The translation check on the program's .ts files, and on a fixture whose
# .ts lacks the translation of a new text and still holds one of a text that
# is gone: both must be named.
list(JOIN MOONSHADE_LUPDATE_OPTIONS " " _lupdate_options)
add_test(NAME translations.complete
         COMMAND ${CMAKE_COMMAND} -DLUPDATE=$<TARGET_FILE:Qt6::lupdate>
                 -DSOURCES=${PROJECT_BINARY_DIR}/translation_sources.lst
                 "-DTS_FILES=${MOONSHADE_TS_FILES}" "-DOPTIONS=${_lupdate_options}"
                 -DWORK=${CMAKE_CURRENT_BINARY_DIR}/translations-check
                 -P ${PROJECT_SOURCE_DIR}/tools/check_translations.cmake)
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/translation_fixture.lst
     "${CMAKE_CURRENT_SOURCE_DIR}/tools/translation_fixture/texts.h\n")
add_test(NAME translations.names_a_missing_and_a_stale_translation
         COMMAND ${CMAKE_COMMAND} -DLUPDATE=$<TARGET_FILE:Qt6::lupdate>
                 -DSOURCES=${CMAKE_CURRENT_BINARY_DIR}/translation_fixture.lst
                 -DTS_FILES=${CMAKE_CURRENT_SOURCE_DIR}/tools/translation_fixture/fixture_el.ts
                 "-DOPTIONS=${_lupdate_options}"
                 -DWORK=${CMAKE_CURRENT_BINARY_DIR}/translations-fixture-check
                 -P ${PROJECT_SOURCE_DIR}/tools/check_translations.cmake)
set_tests_properties(translations.names_a_missing_and_a_stale_translation PROPERTIES
  PASS_REGULAR_EXPRESSION
  "fixture_el.ts: no finished translation: \"A new text\"\n.*fixture_el.ts: a translation of a text the sources no longer have: \"A text that is gone\"\n.*2 text\\(s\\) to translate or remove")
