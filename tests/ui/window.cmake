# The window's own suites: layout and look, start-up, the current moment and
# the entry handlers; pure text builders. Each runs on the offscreen platform.
foreach(name tst_entry tst_result_texts tst_window)
  kv_add_qt_test(${name} ui)
  target_sources(${name} PRIVATE ${CMAKE_CURRENT_LIST_DIR}/window_test_support.hpp)
endforeach()
