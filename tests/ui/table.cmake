# The daily table's texts and the About text.
add_executable(table_rows_test ${CMAKE_CURRENT_LIST_DIR}/table_rows_test.cpp)
target_link_libraries(table_rows_test PRIVATE ui test_support GTest::gtest_main)
gtest_discover_tests(table_rows_test PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)

# Generate, Stop, Clear, Save, Copy and About through the real window.
kv_add_qt_test(tst_table ui)
