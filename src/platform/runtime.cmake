# `runtime_text`, the Qt-free text-to-number part that the core shares, is in
# runtime_text.cmake, defined ahead of the core.
add_library(platform STATIC
  ${CMAKE_CURRENT_LIST_DIR}/clock.cpp
  ${CMAKE_CURRENT_LIST_DIR}/conversions.cpp
  ${CMAKE_CURRENT_LIST_DIR}/date_time.cpp
  ${CMAKE_CURRENT_LIST_DIR}/file_names.cpp
  ${CMAKE_CURRENT_LIST_DIR}/locale_settings.cpp)
target_include_directories(platform PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(platform PUBLIC astro runtime_text Qt6::Core)
