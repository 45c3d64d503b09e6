# moonshade-call-hashes, run as the browser tests run it.
add_executable(call_hashes_tests tools/call_hashes_test.cpp)
target_link_libraries(call_hashes_tests PRIVATE moonshade_app moonshade_recording GTest::gtest
                      GTest::gtest_main)
target_compile_definitions(call_hashes_tests PRIVATE
                           MOONSHADE_CALL_HASHES="$<TARGET_FILE:moonshade-call-hashes>")
add_dependencies(call_hashes_tests moonshade-call-hashes)
gtest_discover_tests(call_hashes_tests DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES)
