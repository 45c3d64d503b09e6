# The headless renderer, run as its users run it; its tables read with
# Python's CSV reader.
if(TARGET moonshade-render)
  add_executable(render_tests tools/render_test.cpp)
  target_link_libraries(render_tests PRIVATE moonshade_app moonshade_recording Qt6::Gui
                        GTest::gtest GTest::gmock)
  target_compile_definitions(render_tests PRIVATE
                             MOONSHADE_RENDER="$<TARGET_FILE:moonshade-render>"
                             MOONSHADE_PYTHON="${MOONSHADE_PYTHON}")
  add_dependencies(render_tests moonshade-render)
  # The C library's Greek locale, made here (LOCPATH), since a machine may
  # have no locale but C generated: under it printf writes decimal commas.
  find_program(MOONSHADE_LOCALEDEF localedef)
  if(MOONSHADE_LOCALEDEF AND EXISTS /usr/share/i18n/locales/el_GR)
    set(locales ${CMAKE_CURRENT_BINARY_DIR}/locales)
    add_custom_command(
      OUTPUT ${locales}/el_GR.UTF-8/LC_NUMERIC
      COMMAND ${CMAKE_COMMAND} -E make_directory ${locales}
      COMMAND ${MOONSHADE_LOCALEDEF} -i el_GR -f UTF-8 ${locales}/el_GR.UTF-8
      COMMENT "The Greek locale for the renderer's tests")
    add_custom_target(render_test_locales DEPENDS ${locales}/el_GR.UTF-8/LC_NUMERIC)
    add_dependencies(render_tests render_test_locales)
    target_compile_definitions(render_tests PRIVATE MOONSHADE_LOCPATH="${locales}")
  endif()
  gtest_discover_tests(render_tests DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES)
endif()
