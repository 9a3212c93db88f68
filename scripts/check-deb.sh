#!/usr/bin/env bash
# Builds the Debian package, checks it with lintian (any error or warning
# fails), checks a plain `cmake --install` into a scratch folder, installs the
# package with apt-get as a user would, and checks the installed program: the
# desktop entry and the AppStream metainfo validate, the man pages, copyright
# and changelog are in place, kestrovalunde-cli prints, and the window starts
# and stays up under xvfb-run. Removes the package again at the end.
# Usage: scripts/check-deb.sh [build-dir]   (default build-deb; root or sudo)
# Exits non-zero, with a line starting "check-deb: FAIL", on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build-deb}
started=$SECONDS
fail() { echo "check-deb: FAIL: $*" >&2; exit 1; }

sudo_cmd=()
if [[ $(id -u) -ne 0 ]]; then sudo_cmd=(sudo); fi
export DEBIAN_FRONTEND=noninteractive

./scripts/install-deps.sh || fail "installing the build's packages"
# The validators, lintian and the virtual screen, needed by this check only.
tools=(desktop-file-utils appstream xvfb xauth dpkg-dev lintian)
./scripts/ensure-packages.sh "${tools[@]}" || fail "installing ${tools[*]}"

echo "== building the package in $dir =="
./scripts/build.sh "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKV_BUILD_TESTS=OFF ||
  fail "build"
rm -f "$dir"/kestrovalunde_*.deb
(cd "$dir" && cpack -G DEB >/dev/null) || fail "cpack"
deb=$(ls "$dir"/kestrovalunde_*.deb)
echo "built $deb"

echo "== lintian =="
# Every tag is printed; errors and warnings fail (informational tags do not).
lintian --display-info --fail-on error,warning "$deb" ||
  fail "lintian reports errors or warnings on $deb (see above)"
echo "lintian: no errors, no warnings"

echo "== a plain cmake --install =="
stage=$(mktemp -d)
cmake --install "$dir" --prefix "$stage/usr/local" >/dev/null || fail "cmake --install"
for f in bin/kestrovalunde bin/kestrovalunde-cli lib/kestrovalunde/plugins/kestrovalunde-chart.so \
         share/man/man1/kestrovalunde.1.gz \
         share/man/man1/kestrovalunde-cli.1.gz share/doc/kestrovalunde/copyright \
         share/doc/kestrovalunde/changelog.gz; do
  [[ -e $stage/usr/local/$f ]] || fail "cmake --install put no $f"
done
rm -rf "$stage"
echo "cmake --install: complete"

echo "== installing it with apt-get =="
"${sudo_cmd[@]}" apt-get install -y -qq "$(realpath "$deb")"
trap '"${sudo_cmd[@]}" apt-get remove -y -qq kestrovalunde >/dev/null' EXIT

id=org.kestrovalunde.Kestrovalunde
for f in /usr/bin/kestrovalunde /usr/bin/kestrovalunde-cli \
         /usr/lib/kestrovalunde/plugins/kestrovalunde-chart.so \
         /usr/share/applications/$id.desktop \
         /usr/share/metainfo/$id.metainfo.xml /usr/share/man/man1/kestrovalunde-cli.1.gz \
         /usr/share/man/man1/kestrovalunde.1.gz /usr/share/doc/kestrovalunde/copyright \
         /usr/share/doc/kestrovalunde/changelog.gz \
         /usr/share/icons/hicolor/scalable/apps/kestrovalunde.svg; do
  [[ -e $f ]] || fail "$f is not installed"
done
for size in 16 22 24 32 48 64 128 256; do
  png=/usr/share/icons/hicolor/${size}x${size}/apps/kestrovalunde.png
  [[ -e $png ]] || fail "no ${size}px icon"
done
desktop-file-validate /usr/share/applications/$id.desktop || fail "desktop entry"
appstreamcli validate --no-net /usr/share/metainfo/$id.metainfo.xml || fail "metainfo"
grep -q '<project_license>MIT</project_license>' /usr/share/metainfo/$id.metainfo.xml ||
  fail "the metainfo names no MIT project licence"

# The chart's module, which the window loads from /usr/bin/../lib/kestrovalunde/plugins
# at the chart's first opening, finds every symbol it needs.
unresolved=$(ldd -r /usr/lib/kestrovalunde/plugins/kestrovalunde-chart.so 2>&1 |
  grep -E 'undefined|not found' || true)
[[ -z $unresolved ]] || fail "the chart's module does not load: $unresolved"
# ... and the program looks for it there (the path is built into it as UTF-16).
strings -el /usr/bin/kestrovalunde | grep -qF '../lib/kestrovalunde/plugins/' ||
  fail "the program does not look for the chart's module in /usr/lib/kestrovalunde/plugins"

echo "== the installed programs =="
out=$(LC_ALL=C kestrovalunde-cli at 2000-01-01 12:00:00 --zone 0)
[[ $out == *"JD   2451545"* && $out == *"UT = 12:00:00  2000.01.01"* ]] || fail "cli printed: $out"
kestrovalunde-cli --version || fail "kestrovalunde-cli --version"

# The window must come up and keep running until it is closed.
xvfb-run -a sh -c 'kestrovalunde & pid=$!; sleep 3; kill -0 $pid && kill $pid' ||
  fail "the window did not start under xvfb-run"
echo "check-deb: OK: $deb passes lintian, installs, validates and starts" \
     "($((SECONDS - started)) s)"
