# The layer check, on the program's own files, and on a fixture whose lower
# layer includes a header of the upper one: that include must be refused.
add_test(NAME layers.program
         COMMAND ${CMAKE_COMMAND} -DLAYERS=${PROJECT_BINARY_DIR}/layers.txt
                 -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -P ${PROJECT_SOURCE_DIR}/tools/check_layers.cmake)
add_test(NAME layers.refuses_an_upward_include
         COMMAND ${CMAKE_COMMAND} -DLAYERS=${CMAKE_CURRENT_SOURCE_DIR}/tools/layer_fixture/layers.txt
                 -DSOURCE_DIR=${CMAKE_CURRENT_SOURCE_DIR}/tools/layer_fixture
                 -P ${PROJECT_SOURCE_DIR}/tools/check_layers.cmake)
set_tests_properties(layers.refuses_an_upward_include PROPERTIES
  PASS_REGULAR_EXPRESSION "lower/lower.h: includes \"upper/upper.h\", but lower_library may use only lower\n")
