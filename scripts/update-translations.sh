#!/usr/bin/env bash
# Brings the translations up to date with the texts of the window: lupdate
# reads every tr() and QCoreApplication::translate() under src/ and adds new
# texts to translations/kestrovalunde_*.ts (as unfinished), marks texts no
# longer in the code as vanished, and keeps every translation made so far.
# Then it lists what is left to translate and exits 1 if anything is.
#
#   scripts/update-translations.sh          update the .ts files in place
#   scripts/update-translations.sh --check  change nothing: run lupdate on
#       copies and fail when a text of the code has no finished translation
#       (the test suite runs this)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
lupdate=${LUPDATE:-}
for candidate in "$lupdate" /usr/lib/qt6/bin/lupdate "$(command -v lupdate6 || true)"; do
  [[ -n $candidate && -x $candidate ]] && { lupdate=$candidate; break; }
done
[[ -x $lupdate ]] || { echo "update-translations: lupdate not found (Debian: qt6-l10n-tools)" >&2; exit 2; }

check=0
[[ ${1:-} == --check ]] && check=1

ts_files=("$root"/translations/kestrovalunde_*.ts)
if ((check)); then
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  cp "${ts_files[@]}" "$work"/
  ts_files=("$work"/kestrovalunde_*.ts)
fi

"$lupdate" -silent -locations none -no-obsolete -extensions cpp,hpp "$root/src" -ts "${ts_files[@]}"

status=0
for ts in "${ts_files[@]}"; do
  # A message still to translate: unfinished, or finished with an empty text.
  left=$(grep -c -E 'type="unfinished"|<translation></translation>' "$ts" || true)
  if ((left > 0)); then
    echo "$(basename "$ts"): $left text(s) without a finished translation:"
    grep -B3 -E 'type="unfinished"|<translation></translation>' "$ts" | grep '<source>' |
      sed 's/^ */  /'
    status=1
  fi
done
((status == 0)) && echo "update-translations: every text has a finished translation"
exit $status
