add_library(platform STATIC
  ${CMAKE_CURRENT_LIST_DIR}/clock.cpp
  ${CMAKE_CURRENT_LIST_DIR}/conversions.cpp
  ${CMAKE_CURRENT_LIST_DIR}/date_time.cpp
  ${CMAKE_CURRENT_LIST_DIR}/file_names.cpp
  ${CMAKE_CURRENT_LIST_DIR}/locale_settings.cpp)
target_include_directories(platform PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(platform PUBLIC astro Qt6::Core)
