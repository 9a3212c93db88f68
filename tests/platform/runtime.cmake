# Tests of the runtime facilities: conversions, date values, locale, clock, file names,
# and the replay of the inputs the fuzzers once failed on.
add_executable(platform_runtime_tests
  ${CMAKE_CURRENT_LIST_DIR}/clock_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/conversions_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/date_time_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/file_names_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/locale_settings_test.cpp)
target_link_libraries(platform_runtime_tests PRIVATE platform test_support GTest::gtest_main)
gtest_discover_tests(platform_runtime_tests)

add_executable(fuzz_inputs_tests ${CMAKE_CURRENT_LIST_DIR}/fuzz_regressions_test.cpp)
target_include_directories(fuzz_inputs_tests PRIVATE ${PROJECT_SOURCE_DIR}/fuzz)
target_compile_definitions(fuzz_inputs_tests PRIVATE KV_FUZZ_DIR="${PROJECT_SOURCE_DIR}/fuzz")
target_link_libraries(fuzz_inputs_tests PRIVATE platform test_support GTest::gtest_main)
gtest_discover_tests(fuzz_inputs_tests)
