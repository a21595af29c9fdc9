#!/usr/bin/env bash
# The manual pages name every option each program's --help lists, every key of the window,
# and every line the solver prints. Usage: man_pages.sh QUILLFEN QUILLFEN_SOLVE PACKAGING_DIR
set -euo pipefail
window=$1 solver=$2 pages=$3
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# A long option in roff is written with escaped hyphens: --stop-after as \-\-stop\-after.
check_options() {
  local program=$1 page=$2 option escaped
  for option in $(QT_QPA_PLATFORM=offscreen "$program" --help | grep -o -- '--[a-z][a-z-]*' | sort -u); do
    escaped=${option//-/\\-}
    grep -qF -- "$escaped" "$page" || fail "$(basename "$page") does not name $option"
  done
}
check_options "$window" "$pages/quillfen.1"
check_options "$solver" "$pages/quillfen-solve.1"

keys_section=$(sed -n '/^\.SH KEYS/,/^\.SH OPTIONS/p' "$pages/quillfen.1")
for key in Enter S T W Backspace P I '(comma)' '(full stop)' Ctrl+Z Ctrl+Shift+Z Ctrl+Y Escape \
  Left Right Home End Space Ctrl+C; do
  grep -qF -- "$key" <<<"$keys_section" || fail "quillfen.1 names no key $key among its keys"
done

# Every word that starts a line of the solver's output, as the lake map's run prints them.
examples=$pages/../examples
output=$("$solver" "$examples/lake.map" --optimal --compare --time --repeat 2)
output+=$'\n'$("$solver" "$examples/lake.map" --summary)
output+=$'\n'$("$solver" --scen "$examples/lake.map.scen")
output_section=$(sed -n '/^\.SH OUTPUT/,/^\.SH MAP FILES/p' "$pages/quillfen-solve.1")
for word in $(cut -d' ' -f1 <<<"$output" | sort -u); do
  grep -qE -- "^\.BI? \"?$word( |\"|$)" <<<"$output_section" ||
    grep -qE -- "\" $word \"" <<<"$output_section" ||
    fail "quillfen-solve.1 does not describe the output line $word"
done
grep -qF 'x,y:F:G:H:parent' <<<"$output_section" || fail "quillfen-solve.1 lacks x,y:F:G:H:parent"

[ "$failures" -eq 0 ] || exit 1
echo "both manual pages name every option, key and output line"
