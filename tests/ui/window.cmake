# The window's own suites: layout and look, start-up, the current moment and
# the entry handlers; pure text builders. Each runs on the offscreen platform.
function(kv_add_window_test name)
  add_executable(${name} ${CMAKE_CURRENT_LIST_DIR}/${name}.cpp
                         ${CMAKE_CURRENT_LIST_DIR}/window_test_support.hpp)
  target_link_libraries(${name} PRIVATE ui Qt6::Test)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
endfunction()

kv_add_window_test(tst_entry)
kv_add_window_test(tst_result_texts)
kv_add_window_test(tst_window)
