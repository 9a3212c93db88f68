#!/usr/bin/env bash
# Cross-builds the Qt 6.4.2 that the Windows build of the program links
# against, for x86_64-w64-mingw32, from Debian's own source packages
# (qt6-base, qt6-svg, qt6-charts): Core, Gui, Widgets, OpenGL(Widgets), Test,
# Svg and Charts, with the windows and offscreen platform plugins.
#
# Usage: scripts/build-qt-windows.sh [--print-prefix]
#   --print-prefix   print where the Qt for these options lives (or will live)
#                    and exit, without building or checking anything
# The result is a prefix outside the clone:
#   ${KV_QT_WINDOWS_CACHE:-$HOME/.cache/kestrovalunde}/qt-6.4.2-mingw-<hash>
# where <hash> covers the configure options below and the toolchain file, so
# changing either builds a new prefix beside the old one. A complete prefix is
# reused at once; one without its completion marker is built (again).
# Progress goes to stderr; on success the prefix is the last line on stdout:
#   prefix=$(scripts/build-qt-windows.sh | tail -1)
# A full build takes about an hour on two cores. Run it niced on a shared
# machine: nice -n 19 ionice -c3 scripts/build-qt-windows.sh
# Environment: KV_QT_WINDOWS_CACHE (cache folder), KV_QT_WINDOWS_JOBS (parallel
# jobs, default nproc). Installs its Debian 12 packages with apt-get as root,
# or through sudo.
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD

qt_version=6.4.2
# Debian's source packages, in build order: qtbase first, then the add-on
# modules against the qtbase just installed.
source_packages=(qt6-base qt6-svg qt6-charts)
toolchain=$repo/cmake/x86_64-w64-mingw32.cmake

# qtbase: only what the program uses.
qtbase_options=(
  -DCMAKE_BUILD_TYPE=Release
  -DBUILD_SHARED_LIBS=ON
  -DQT_BUILD_EXAMPLES=OFF
  -DQT_BUILD_TESTS=OFF
  # Modules the program does not use; each one off saves build time.
  -DFEATURE_sql=OFF
  -DFEATURE_network=OFF
  -DFEATURE_dbus=OFF
  -DFEATURE_printsupport=OFF
  -DFEATURE_concurrent=OFF
  -DFEATURE_xml=OFF
  # The target has no zlib of its own: use the copy bundled in qtbase.
  -DFEATURE_system_zlib=OFF
  # Debian's dfsg repack drops src/3rdparty/wintab, whose wintab.h the windows
  # platform plugin includes for tablet input; the program needs none.
  -DFEATURE_tabletevent=OFF
  # OpenGL stays at its default (dynamic OpenGL: opengl32 or a software one,
  # picked at run time): the windows platform plugin of 6.4.2 does not compile
  # without it, and Charts draws its OpenGL series through OpenGLWidgets.
)
# qt6-svg and qt6-charts: no examples, no tests of their own.
module_options=(
  -DCMAKE_BUILD_TYPE=Release
  -DQT_BUILD_EXAMPLES=OFF
  -DQT_BUILD_TESTS=OFF
)
# The build machine's own Qt (Debian's qt6-base-dev-tools, the same 6.4.2)
# provides moc, rcc, uic and the other build tools for the cross build.
host_options=(
  -DQT_HOST_PATH=/usr
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
)
packages=(cmake ninja-build dpkg-dev g++-mingw-w64-x86-64-posix qt6-base-dev qt6-base-dev-tools)

cache=${KV_QT_WINDOWS_CACHE:-$HOME/.cache/kestrovalunde}
hash=$({
  echo "$qt_version"
  printf '%s\n' "${source_packages[@]}" -- "${qtbase_options[@]}" -- "${module_options[@]}" -- "${host_options[@]}"
  cat "$toolchain"
} | sha256sum | cut -c1-12)
prefix=$cache/qt-$qt_version-mingw-$hash
marker=$prefix/.kv-complete

case ${1:-} in
  --print-prefix) echo "$prefix"; exit 0 ;;
  "") ;;
  *) echo "usage: $0 [--print-prefix]" >&2; exit 2 ;;
esac

started=$SECONDS
say() {
  local t=$((SECONDS - started))
  printf '[build-qt-windows %d:%02d:%02d] %s\n' $((t / 3600)) $((t / 60 % 60)) $((t % 60)) "$*" >&2
}
fail() { say "FAIL: $*"; exit 1; }

if [[ -f $marker ]]; then
  say "reusing $prefix"
  echo "$prefix"
  exit 0
fi

mkdir -p "$cache"
# Two builds of the same prefix at once would install over each other.
exec 9>"$prefix.lock"
flock -n 9 || { say "another build of $prefix is running; waiting for it"; flock 9; }
if [[ -f $marker ]]; then
  say "reusing $prefix (built meanwhile)"
  echo "$prefix"
  exit 0
fi

say "building Qt $qt_version for x86_64-w64-mingw32 into $prefix"
say "step: Debian packages (${packages[*]})"
scripts/ensure-packages.sh "${packages[@]}" >&2 || fail "installing ${packages[*]}"
host_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
[[ $host_version == "$qt_version"+* ]] ||
  fail "the host Qt is $host_version, not $qt_version: its moc/rcc/uic must match the Qt being built"

jobs=${KV_QT_WINDOWS_JOBS:-$(nproc)}
# Build trees of this option set: kept when a build fails, so that running the
# script again goes on where ninja stopped; removed once the prefix is done.
work=$cache/work-$qt_version-$hash
# Downloaded source packages, shared by every option set.
sources=$cache/sources-$qt_version
mkdir -p "$work" "$sources"

# --- Sources ---------------------------------------------------------------
# apt-get source needs deb-src entries. The script keeps an apt configuration
# of its own (sources, lists, caches) under the cache folder, made from the
# system's deb entries, so the system's sources and lists are not touched.
apt_dir=$cache/apt
mkdir -p "$apt_dir/sources.list.d" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
system_sources=/etc/apt/sources.list.d/debian.sources
[[ -f $system_sources ]] || fail "no $system_sources to take the Debian mirror from"
sed 's/^Types:.*/Types: deb-src/' "$system_sources" >"$apt_dir/sources.list.d/debian-src.sources"
apt_options=(
  -o Dir::Etc::SourceList=/dev/null
  -o Dir::Etc::SourceParts="$apt_dir/sources.list.d"
  -o Dir::State::Lists="$apt_dir/lists"
  -o Dir::Cache="$apt_dir/cache"
)
# As root apt downloads as the user _apt, who cannot enter a cache under
# /root; downloading as root here only avoids its warning about that.
[[ $(id -u) -ne 0 ]] || apt_options+=(-o APT::Sandbox::User=root)
apt-get "${apt_options[@]}" -qq update >&2 || fail "apt-get update (deb-src)"

# Each source package is fetched and unpacked just before its module is
# built, so that qtbase, the long part, is built even when an add-on's source
# cannot be had; the build trees survive a failure and a run after it goes on
# from there.
fetch_source() { # source package; unpacks it into $work/src-<package>
  local p=$1 dsc src
  # apt-get checks the files already there against the signed index and
  # fetches only what is missing or damaged.
  (cd "$sources" && apt-get "${apt_options[@]}" -qq source --download-only "$p" >&2) ||
    fail "apt-get source $p (the build trees so far stay in $work: a run once the source can be fetched goes on from there)"
  dsc=$(find "$sources" -maxdepth 1 -name "${p}_$qt_version*.dsc" | sort -V | tail -1)
  [[ -n $dsc ]] || fail "no ${p}_$qt_version*.dsc in $sources (Debian's $p is no longer $qt_version?)"
  src=$work/src-$p
  if [[ -f $src/.kv-unpacked && $(cat "$src/.kv-unpacked") == "$(basename "$dsc")" ]]; then
    return
  fi
  say "step: unpacking $(basename "$dsc")"
  # dpkg-source -x rather than a plain tar: it checks the files against the
  # .dsc and applies Debian's patches, so the Windows Qt carries the same
  # fixes (security ones included) as the Linux Qt the program is built with.
  rm -rf "$src" "$src.tmp"
  dpkg-source -x "$dsc" "$src.tmp" >&2 || fail "dpkg-source -x $dsc"
  basename "$dsc" >"$src.tmp/.kv-unpacked"
  mv "$src.tmp" "$src"
}

# --- Build -----------------------------------------------------------------
# The prefix is (re)made from scratch by installing every module; the marker
# that makes it count as complete is written only after the last install.
rm -rf "$prefix"
mkdir -p "$prefix"
# The toolchain goes into the prefix: Qt's qt.toolchain.cmake (used by
# bin/qt-cmake and by whoever builds against this Qt) loads it by its absolute
# path, which must outlive this clone.
cp -p "$toolchain" "$prefix/mingw-toolchain.cmake"

build_module() { # source package, cmake configure arguments...
  local name=$1 build=$work/build-$1
  shift
  say "step: source of $name"
  fetch_source "$name"
  say "step: configuring $name"
  cmake -S "$work/src-$name" -B "$build" -G Ninja "$@" >&2 || fail "configuring $name"
  say "step: building $name ($jobs jobs)"
  cmake --build "$build" --parallel "$jobs" >&2 || fail "building $name"
  say "step: installing $name"
  cmake --install "$build" >&2 || fail "installing $name"
}
build_module qt6-base -DCMAKE_TOOLCHAIN_FILE="$prefix/mingw-toolchain.cmake" \
  -DCMAKE_INSTALL_PREFIX="$prefix" "${host_options[@]}" "${qtbase_options[@]}"
for p in "${source_packages[@]:1}"; do
  # qt-cmake puts the new prefix, the toolchain and the host Qt in place.
  build_module "$p" -DCMAKE_TOOLCHAIN_FILE="$prefix/lib/cmake/Qt6/qt.toolchain.cmake" \
    "${module_options[@]}"
done

say "step: checking the prefix"
for f in bin/Qt6Core.dll bin/Qt6Gui.dll bin/Qt6Widgets.dll bin/Qt6OpenGL.dll bin/Qt6OpenGLWidgets.dll \
  bin/Qt6Test.dll bin/Qt6Svg.dll bin/Qt6Charts.dll \
  plugins/platforms/qwindows.dll plugins/platforms/qoffscreen.dll \
  lib/cmake/Qt6/Qt6Config.cmake lib/cmake/Qt6Widgets/Qt6WidgetsConfig.cmake \
  lib/cmake/Qt6Test/Qt6TestConfig.cmake lib/cmake/Qt6Charts/Qt6ChartsConfig.cmake \
  lib/cmake/Qt6Svg/Qt6SvgConfig.cmake; do
  [[ -f $prefix/$f ]] || fail "$prefix/$f was not installed"
done
printf '%s\n' "Qt $qt_version for x86_64-w64-mingw32" "${qtbase_options[@]}" >"$marker"
rm -rf "$work"
say "done in $((SECONDS - started)) s: $prefix"
echo "$prefix"
