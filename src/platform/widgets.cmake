add_library(platform_widgets STATIC
  ${CMAKE_CURRENT_LIST_DIR}/dialogs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/edit_box.cpp ${CMAKE_CURRENT_LIST_DIR}/edit_box.hpp
  ${CMAKE_CURRENT_LIST_DIR}/files.cpp
  ${CMAKE_CURRENT_LIST_DIR}/line_list.cpp ${CMAKE_CURRENT_LIST_DIR}/line_list.hpp
  ${CMAKE_CURRENT_LIST_DIR}/save_dialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/up_down.cpp ${CMAKE_CURRENT_LIST_DIR}/up_down.hpp)
target_include_directories(platform_widgets PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(platform_widgets PUBLIC platform Qt6::Widgets)
