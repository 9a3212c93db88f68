# The daily table's texts, the save name rule and the About text.
add_executable(table_rows_test
  ${CMAKE_CURRENT_LIST_DIR}/table_rows_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/file_names_test.cpp)
target_link_libraries(table_rows_test PRIVATE ui GTest::gtest_main)
gtest_discover_tests(table_rows_test PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)

# Generate, Stop, Clear, Save, Copy and About through the real window.
add_executable(tst_table ${CMAKE_CURRENT_LIST_DIR}/tst_table.cpp)
target_link_libraries(tst_table PRIVATE ui Qt6::Test)
add_test(NAME tst_table COMMAND tst_table)
set_tests_properties(tst_table PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
