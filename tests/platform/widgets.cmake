# Qt Test suites of the widget behaviours; each runs on the offscreen platform.
foreach(name tst_dialogs tst_edit_box tst_up_down tst_line_list tst_save_dialog tst_files)
  kv_add_qt_test(${name} platform_widgets)
endforeach()
