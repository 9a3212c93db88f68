# Qt Test suites of the widget behaviours; each runs on the offscreen platform.
function(kv_add_widget_test name)
  add_executable(${name} ${CMAKE_CURRENT_LIST_DIR}/${name}.cpp)
  target_link_libraries(${name} PRIVATE platform_widgets Qt6::Test)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
endfunction()

kv_add_widget_test(tst_dialogs)
kv_add_widget_test(tst_edit_box)
kv_add_widget_test(tst_up_down)
kv_add_widget_test(tst_line_list)
kv_add_widget_test(tst_save_dialog)
kv_add_widget_test(tst_files)
