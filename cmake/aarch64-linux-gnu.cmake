# Cross-building for 64-bit ARM Linux on a Debian amd64 machine with multiarch:
#   dpkg --add-architecture arm64
#   apt-get install crossbuild-essential-arm64 qemu-user-static \
#     qt6-base-dev:arm64 qt6-charts-dev:arm64 qt6-svg-dev:arm64 libgl-dev:arm64 \
#     libgtest-dev:arm64 libgmock-dev:arm64 libcli11-dev
#   cmake -S . -B build-arm64 -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake
# (scripts/test-arm64.sh does all of it.) The arm64 libraries and their CMake
# packages live in /usr/lib/aarch64-linux-gnu, the headers Debian shares
# between architectures in /usr/include. Qt's code generators (moc, rcc) run on
# the build machine: they are the amd64 Qt's, found through QT_HOST_PATH.
# Programs and tests run under qemu-aarch64 (CMAKE_CROSSCOMPILING_EMULATOR),
# which ctest and GoogleTest's test discovery use.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

# With the library architecture set, find_library and find_package look in
# /usr/lib/aarch64-linux-gnu before /usr/lib, and never in the amd64 folders.

# The build machine's Qt, for its tools.
set(QT_HOST_PATH /usr CACHE PATH "Qt of the build machine (moc, rcc, uic)")
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake CACHE PATH
    "CMake packages of the build machine's Qt")

# The arm64 loader and libraries are installed in the root by multiarch, where
# qemu finds them without a prefix.
find_program(KV_QEMU_AARCH64 NAMES qemu-aarch64-static qemu-aarch64 REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${KV_QEMU_AARCH64})
