#!/usr/bin/env bash
# Installs the Debian 12 packages needed to build, test and fuzz Kestrovalunde.
# Idempotent: when every package is already present it only runs dpkg-query.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config locales
  qt6-base-dev libgl-dev
  libcli11-dev
  qt6-charts-dev libqt6opengl6-dev qt6-svg-dev
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  libgtest-dev libgmock-dev libbenchmark-dev
  clang-14 libclang-rt-14-dev
  fonts-dejavu-core
  xvfb xauth
  faketime
)
# Screenshots of the real window are taken with `import` from imagemagick.
if [[ "${KV_WITH_SCREENSHOT_TOOLS:-0}" == 1 ]]; then
  packages+=(imagemagick)
fi

# A German and a US locale, so that the tests under a process locale with a
# decimal comma or a 12-hour clock run instead of being skipped.
ensure_locales() {
  local have
  have=$(locale -a 2>/dev/null | tr 'A-Z' 'a-z')
  for loc in de_DE en_US ar_EG fa_IR; do
    if ! grep -qx "$(echo "$loc" | tr 'A-Z' 'a-z').utf8" <<<"$have"; then
      "${sudo_cmd[@]}" localedef -i "$loc" -f UTF-8 "$loc.UTF-8" >/dev/null 2>&1 || \
        echo "note: could not generate the $loc.UTF-8 locale; tests that need it will be skipped"
    fi
  done
}

sudo_cmd=()
if [[ $(id -u) -ne 0 ]]; then sudo_cmd=(sudo); fi

"$(dirname "$0")/ensure-packages.sh" "${packages[@]}"
ensure_locales
