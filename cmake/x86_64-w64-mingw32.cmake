# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 (g++-mingw-w64-x86-64):
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/x86_64-w64-mingw32.cmake \
#         -DKV_WITH_QT=OFF -DKV_BUILD_TESTS=ON -DKV_GTEST_SOURCE_DIR=/usr/src/googletest
# scripts/test-windows-core.sh does this and runs the tests under wine.
#
# The posix thread model (x86_64-w64-mingw32-g++-posix) gives std::thread and
# std::mutex, which GCC 12's win32 model lacks. Everything is linked statically
# (libstdc++, libgcc, winpthread), so that each .exe runs without DLLs beside it.
# long double is x87 extended precision here as on x86-64 Linux.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(kv_mingw x86_64-w64-mingw32)
find_program(CMAKE_C_COMPILER NAMES ${kv_mingw}-gcc-posix ${kv_mingw}-gcc REQUIRED)
find_program(CMAKE_CXX_COMPILER NAMES ${kv_mingw}-g++-posix ${kv_mingw}-g++ REQUIRED)
find_program(CMAKE_RC_COMPILER NAMES ${kv_mingw}-windres)
set(CMAKE_AR ${kv_mingw}-gcc-ar CACHE FILEPATH "")
set(CMAKE_RANLIB ${kv_mingw}-gcc-ranlib CACHE FILEPATH "")

# Libraries and headers of the target only; programs of the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${kv_mingw})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# ctest runs the test programs under wine (Debian's wine64 package puts the
# loader in /usr/lib/wine); WINEPREFIX and WINEDEBUG come from the environment.
find_program(KV_WINE NAMES wine64 wine PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(KV_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${KV_WINE})
endif()
