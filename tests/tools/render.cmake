# The headless renderer, run as its users run it.
if(TARGET moonshade-render)
  add_executable(render_tests tools/render_test.cpp)
  target_link_libraries(render_tests PRIVATE moonshade_app moonshade_recording Qt6::Gui
                        GTest::gtest GTest::gmock)
  target_compile_definitions(render_tests PRIVATE
                             MOONSHADE_RENDER="$<TARGET_FILE:moonshade-render>")
  add_dependencies(render_tests moonshade-render)
  gtest_discover_tests(render_tests DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES)
endif()
