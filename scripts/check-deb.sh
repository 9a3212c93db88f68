#!/usr/bin/env bash
# Builds the Debian package, installs it with apt-get as a user would, and
# checks the installed program: the desktop entry and the AppStream metainfo
# validate, the man page is in place, kestrovalunde-cli prints, and the window
# starts and stays up under xvfb-run. Removes the package again at the end.
# Usage: scripts/check-deb.sh [build-dir]   (default build-deb; root or sudo)
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build-deb}

sudo_cmd=()
if [[ $(id -u) -ne 0 ]]; then sudo_cmd=(sudo); fi
export DEBIAN_FRONTEND=noninteractive

./scripts/install-deps.sh
# The validators and the virtual screen, needed by this check only.
tools=(desktop-file-utils appstream xvfb xauth dpkg-dev)
missing=()
for p in "${tools[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]} > 0)); then
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

echo "== building the package in $dir =="
./scripts/build.sh "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo
rm -f "$dir"/kestrovalunde_*.deb
(cd "$dir" && cpack -G DEB >/dev/null)
deb=$(ls "$dir"/kestrovalunde_*.deb)
echo "built $deb"

echo "== installing it with apt-get =="
"${sudo_cmd[@]}" apt-get install -y -qq "$(realpath "$deb")"
trap '"${sudo_cmd[@]}" apt-get remove -y -qq kestrovalunde >/dev/null' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }
id=org.kestrovalunde.Kestrovalunde
for f in /usr/bin/kestrovalunde /usr/bin/kestrovalunde-cli /usr/share/applications/$id.desktop \
         /usr/share/metainfo/$id.metainfo.xml /usr/share/man/man1/kestrovalunde-cli.1 \
         /usr/share/icons/hicolor/scalable/apps/kestrovalunde.svg; do
  [[ -e $f ]] || fail "$f is not installed"
done
for size in 16 22 24 32 48 64 128 256; do
  png=/usr/share/icons/hicolor/${size}x${size}/apps/kestrovalunde.png
  [[ -e $png ]] || fail "no ${size}px icon"
done
desktop-file-validate /usr/share/applications/$id.desktop
appstreamcli validate --no-net /usr/share/metainfo/$id.metainfo.xml

echo "== the installed programs =="
out=$(LC_ALL=C kestrovalunde-cli at 2000-01-01 12:00:00 --zone 0)
[[ $out == *"JD   2451545"* && $out == *"UT = 12:00:00  2000.01.01"* ]] || fail "cli printed: $out"
kestrovalunde-cli --version

# The window must come up and keep running until it is closed.
xvfb-run -a sh -c 'kestrovalunde & pid=$!; sleep 3; kill -0 $pid && kill $pid' ||
  fail "the window did not start under xvfb-run"
echo "OK: $deb installs, validates and starts"
