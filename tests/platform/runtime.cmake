# Tests of the runtime facilities: conversions, date values, locale, clock,
# and the replay of the inputs the fuzzers once failed on.
add_executable(platform_runtime_tests
  ${CMAKE_CURRENT_LIST_DIR}/clock_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/conversions_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/date_time_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/locale_settings_test.cpp)
target_link_libraries(platform_runtime_tests PRIVATE platform GTest::gtest_main)
gtest_discover_tests(platform_runtime_tests)
