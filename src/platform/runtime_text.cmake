# The runtime's text-to-number conversions (StrToInt, StrToFloat with the
# separator passed in). No Qt: the core's table loaders convert with them too,
# so this library is defined before both `astro` and `platform`.
add_library(runtime_text STATIC
  ${CMAKE_CURRENT_LIST_DIR}/text_to_number.cpp ${CMAKE_CURRENT_LIST_DIR}/text_to_number.hpp)
target_include_directories(runtime_text PUBLIC ${PROJECT_SOURCE_DIR}/src)
set_target_properties(runtime_text PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
