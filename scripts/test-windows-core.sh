#!/usr/bin/env bash
# The Qt-free core on Windows: cross-builds astro, runtime_text, platform_os
# and evaluation with their GoogleTest suites using MinGW-w64
# (cmake/x86_64-w64-mingw32.cmake, KV_WITH_QT=OFF, GoogleTest built from
# Debian's sources), then runs every test program under wine, headless, in a
# wine prefix of its own under the build folder.
# Usage: scripts/test-windows-core.sh [build-dir]   (default build-windows;
# installs its Debian 12 packages with apt-get as root, or through sudo)
# Exits non-zero when a package cannot be installed, the build fails or any
# test fails.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build-windows}
started=$SECONDS

fail() { echo "test-windows-core: FAIL: $*" >&2; exit 1; }

# The cross compiler (posix threads: std::thread), GoogleTest's sources and
# the 64-bit wine loader.
packages=(cmake ninja-build g++-mingw-w64-x86-64-posix googletest wine64)
./scripts/ensure-packages.sh "${packages[@]}" || fail "installing ${packages[*]}"
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver
[[ -x $wine ]] || wine=$(command -v wine64 || command -v wine) || fail "no wine64 loader"
[[ -x $wineserver ]] || wineserver=$(command -v wineserver) || fail "no wineserver"

echo "== cross-building the core in $dir =="
mkdir -p "$dir"
cmake -S . -B "$dir" -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/x86_64-w64-mingw32.cmake \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKV_WITH_QT=OFF -DKV_BUILD_TESTS=ON \
  -DKV_GTEST_SOURCE_DIR=/usr/src/googletest -DKV_WERROR=ON >"$dir/configure.log" 2>&1 ||
  { cat "$dir/configure.log"; fail "configure"; }
cmake --build "$dir" || fail "build"
built=$SECONDS

# wine: no display (its windows go nowhere), no messages of its own, no
# Mono or Gecko to offer, and a prefix that belongs to this build alone.
unset DISPLAY WAYLAND_DISPLAY
export WINEPREFIX
WINEPREFIX=$(realpath "$dir")/wineprefix
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
stop_wine() { "$wineserver" -k >/dev/null 2>&1 || true; }
trap stop_wine EXIT
if [[ ! -f $WINEPREFIX/system.reg ]]; then
  echo "== preparing the wine prefix $WINEPREFIX =="
  # The first start builds the prefix; without a display it only logs.
  "$wine" wineboot --init >"$dir/wineboot.log" 2>&1 || { cat "$dir/wineboot.log"; fail "wineboot"; }
  "$wineserver" -w
  [[ -f $WINEPREFIX/system.reg ]] || { cat "$dir/wineboot.log"; fail "no wine prefix"; }
fi

echo "== running the tests under wine ($wine) =="
# A test program that wine could not start (seen once in CI: failed in 0.01 s
# with no output at all, right after the prefix was made) is run once more; a
# test that fails twice fails the stage.
if ! ctest --test-dir "$dir" --output-on-failure -j2; then
  echo "== running the failed tests once more under wine =="
  ctest --test-dir "$dir" --output-on-failure --rerun-failed || fail "tests under wine (see above)"
fi
echo "test-windows-core: OK: built in $((built - started)) s, tested under wine in" \
     "$((SECONDS - built)) s"
