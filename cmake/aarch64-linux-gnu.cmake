# Cross-compiling for 64-bit ARM Linux with Debian's cross compilers
# (crossbuild-essential-arm64) and the :arm64 packages of a multiarch system.
# Run what it builds with qemu-user: QEMU_LD_PREFIX=/usr/aarch64-linux-gnu.
#   cmake -S . -B build-arm64 -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
# Headers and libraries from the cross root and from /usr's aarch64 multiarch
# folders; programs (moc, the code generators) from the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/aarch64-linux-gnu /usr)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# The tests run under qemu, for gtest_discover_tests and ctest alike.
find_program(KV_QEMU_AARCH64 NAMES qemu-aarch64 qemu-aarch64-static)
if(KV_QEMU_AARCH64)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${KV_QEMU_AARCH64} -L /usr/aarch64-linux-gnu)
endif()
