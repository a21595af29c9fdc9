#!/usr/bin/env bash
# Runs a program and passes only when its exit status, standard output and standard error
# are exactly the expected ones. A sanitizer's report or abort cannot pass for an expected
# failure this way, as it could for a test that only wants the program to fail.
#   expect_run.sh STATUS EXPECTED_STDOUT EXPECTED_STDERR -- PROGRAM [ARGUMENT...]
# The expected texts are without their final line break.
set -uo pipefail
if [ $# -lt 5 ] || [ "$4" != "--" ]; then
  echo "usage: expect_run.sh STATUS STDOUT STDERR -- PROGRAM [ARGUMENT...]" >&2
  exit 2
fi
want_status=$1 want_out=$2 want_err=$3
shift 4
out=$(mktemp) err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT
"$@" >"$out" 2>"$err"
status=$?
failed=0
if [ "$status" -ne "$want_status" ]; then
  echo "exit status $status, expected $want_status"
  failed=1
fi
if [ "$(cat "$out")" != "$want_out" ]; then
  printf 'standard output:\n%s\nexpected:\n%s\n' "$(cat "$out")" "$want_out"
  failed=1
fi
if [ "$(cat "$err")" != "$want_err" ]; then
  printf 'standard error:\n%s\nexpected:\n%s\n' "$(cat "$err")" "$want_err"
  failed=1
fi
exit "$failed"
