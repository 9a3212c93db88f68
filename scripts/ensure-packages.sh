#!/usr/bin/env bash
# Installs the given Debian packages that are not installed yet, with apt-get
# as root or through sudo; every stage installs its packages through it.
# A name may carry an architecture (qt6-base-dev:arm64): that architecture is
# added to dpkg's foreign ones first. apt-get is asked what it would do before
# it does it, and nothing is installed if that would remove a package (an
# :arm64 Qt tool, say, would replace the amd64 one).
# Usage: scripts/ensure-packages.sh <package>...
# Exits 0 when every package is installed; non-zero, with a message on stderr,
# when one cannot be.
set -euo pipefail
sudo_cmd=()
if [[ $(id -u) -ne 0 ]]; then sudo_cmd=(sudo); fi

missing=()
for p in "$@"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
((${#missing[@]} == 0)) && exit 0

export DEBIAN_FRONTEND=noninteractive
native=$(dpkg --print-architecture)
for p in "${missing[@]}"; do
  [[ $p == *:* ]] || continue
  arch=${p##*:}
  if [[ $arch != "$native" ]] && ! dpkg --print-foreign-architectures | grep -qx "$arch"; then
    "${sudo_cmd[@]}" dpkg --add-architecture "$arch"
  fi
done

"${sudo_cmd[@]}" apt-get update -qq
plan=$(apt-get install -s --no-install-recommends "${missing[@]}")
if grep -q '^Remv' <<<"$plan"; then
  echo "ensure-packages: installing ${missing[*]} would remove packages; stopping:" >&2
  grep '^Remv' <<<"$plan" >&2
  exit 1
fi
echo "Installing: ${missing[*]}"
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
