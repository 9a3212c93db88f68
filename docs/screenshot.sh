#!/usr/bin/env bash
# Takes a screenshot of the running program on a virtual screen.
# Usage: docs/screenshot.sh <program> <locale> <out.png>
#   e.g. docs/screenshot.sh build/src/app/kestrovalunde en_US.UTF-8 docs/window.png
# Needs xvfb-run and imagemagick; with openbox the window gets a frame, and with
# xdotool the table is generated (Alt+G, Generate's key) before the picture is taken.
set -euo pipefail
if [[ "${1:-}" != --inside ]]; then
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" --inside "$@"
fi
program=$(realpath "$2")
locale=$3
out=$4

wm=
if command -v openbox >/dev/null; then
  openbox >/dev/null 2>&1 &
  wm=$!
  sleep 1
fi
LC_ALL=$locale "$program" >/dev/null 2>&1 &
app=$!
sleep 3
if command -v xdotool >/dev/null; then
  window=$(xdotool search --onlyvisible --name '^Kestrovalunde$' | head -1)
  # Generate by its key, wherever the layout put the button in this language.
  xdotool windowactivate --sync "$window" key --window "$window" alt+g
  sleep 2
fi
import -window root "$out.full.png"
kill "$app"
if [[ -n "$wm" ]]; then kill "$wm"; fi
# The screen around the window is black: keep the window only.
convert "$out.full.png" -trim +repage "$out"
rm -f "$out.full.png"
