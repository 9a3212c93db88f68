#!/usr/bin/env bash
# Cross-builds the whole program and every test for 64-bit ARM Linux (aarch64)
# with Debian's multiarch packages and cmake/aarch64-linux-gnu.cmake, then runs
# the whole suite under qemu-aarch64 (widget tests on Qt's offscreen platform).
# Warnings are errors. Usage: scripts/test-arm64.sh [build-dir]  (default build-arm64)
#
# The arm64 libraries are installed beside the amd64 ones: only libraries and
# their CMake packages (Multi-Arch: same), never the arm64 Qt tools, which
# would replace the amd64 ones. apt-get is first asked what it would do, and
# the script stops if that would remove a package (scripts/ensure-packages.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build-arm64}

./scripts/install-deps.sh
./scripts/ensure-packages.sh crossbuild-essential-arm64 qemu-user-static
# ensure-packages.sh adds the arm64 architecture and stops rather than remove a package.
./scripts/ensure-packages.sh qt6-base-dev:arm64 libqt6opengl6-dev:arm64 qt6-charts-dev:arm64 \
  qt6-svg-dev:arm64 libgl-dev:arm64 libgtest-dev:arm64 libgmock-dev:arm64 \
  libcli11-dev  # header-only (Architecture: all): the one package serves both

echo "== aarch64 build in $dir =="
./scripts/build.sh "$dir" -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKV_BUILD_TESTS=ON -DKV_WERROR=ON
readelf -h "$dir/src/cli/kestrovalunde-cli" | grep -q 'Machine: *AArch64' || {
  echo "$dir/src/cli/kestrovalunde-cli is not an aarch64 program" >&2; exit 1; }

echo "== the suite under qemu-aarch64 =="
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$dir" --output-on-failure -j "$(nproc)"
