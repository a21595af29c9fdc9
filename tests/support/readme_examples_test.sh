#!/usr/bin/env bash
# The README's worked examples are what the solver makes of them today: the embedded animation
# of the lake map and the answer-key excerpt of its state 1.
# Usage: readme_examples_test.sh SOURCE_DIR QUILLFEN_SOLVE SCRATCH
set -euo pipefail
source_dir=$1 solver=$2 scratch=$3
rm -rf "$scratch" && mkdir -p "$scratch"

"$solver" "$source_dir/examples/lake.map" --animation "$scratch/lake.gif" --fps 6 >/dev/null
cmp "$scratch/lake.gif" "$source_dir/docs/quillfen-lake-search.gif" ||
  { echo "FAIL: docs/quillfen-lake-search.gif is not the solver's animation of the lake map" >&2; exit 1; }

"$solver" "$source_dir/examples/lake.map" --worksheet "$scratch/key.md" --to 1 >/dev/null
# From the state's heading to the next heading or, in the README, the comment that ends it.
excerpt() { awk '/State 1$/{p=1; next} p&&(/^#/||/^<!--/){exit} p' "$1" | sed '/^$/d'; }
diff <(excerpt "$source_dir/README.md") <(excerpt "$scratch/key.md") ||
  { echo "FAIL: the README's state 1 of the lake map differs from the solver's answer key" >&2; exit 1; }
echo "the README's animation and answer key are the solver's"
