# The widget behaviours the window relies on: message boxes and the error
# boundary, edit boxes, up-downs, the line list, the save dialog, files and
# the clipboard. Qt Widgets only; nothing here needs the runtime conversions.
add_library(platform_widgets STATIC
  ${CMAKE_CURRENT_LIST_DIR}/dialogs.cpp ${CMAKE_CURRENT_LIST_DIR}/dialogs.hpp
  ${CMAKE_CURRENT_LIST_DIR}/edit_box.cpp ${CMAKE_CURRENT_LIST_DIR}/edit_box.hpp
  ${CMAKE_CURRENT_LIST_DIR}/files.cpp ${CMAKE_CURRENT_LIST_DIR}/files.hpp
  ${CMAKE_CURRENT_LIST_DIR}/line_list.cpp ${CMAKE_CURRENT_LIST_DIR}/line_list.hpp
  ${CMAKE_CURRENT_LIST_DIR}/save_dialog.cpp ${CMAKE_CURRENT_LIST_DIR}/save_dialog.hpp
  ${CMAKE_CURRENT_LIST_DIR}/up_down.cpp ${CMAKE_CURRENT_LIST_DIR}/up_down.hpp)
target_include_directories(platform_widgets PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(platform_widgets PUBLIC Qt6::Widgets)
