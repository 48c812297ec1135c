#!/usr/bin/env bash
# Under a file-size limit (ulimit -f) a write fails with "File too large": the host and the player
# tool name the file and the cause and end with code 2, instead of stopping without a word (or
# being killed by SIGXFSZ).
# Usage: file_size_limit.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build="$1"
source="$2"
. "$source/tests/scripts/lib/output_checks.sh"

work="$(mktemp -d "${TMPDIR:-/tmp}/file-size-limit-XXXXXX")"
trap 'rm -rf "$work"' EXIT

# Runs the command with files limited to 8 KB; it must end with code 2 and name OUT and the cause.
limited() {  # OUT COMMAND...
  local out="$1" code=0
  shift
  rm -f "$out"
  (
    ulimit -f 8
    exec "$@"
  ) >"$work/stdout" 2>"$work/errors" || code=$?
  [ "$code" -eq 2 ] || fail "$* ended with $code under an 8 KB file limit: $(cat "$work/errors")"
  grep -q "cannot write $out: File too large" "$work/errors" || fail "$* did not say why: $(cat "$work/errors")"
  echo "ok: $*"
}

host=("$build/tamek2" --headless --data "$build/data" --frames 3000)
player=("$build/tamek2-modplay" "$build/data/tamek2.003" --seconds 10)
limited "$work/out" "${host[@]}" --trace "$work/out"
limited "$work/out" "${host[@]}" --wav "$work/out"
limited "$work/out" "${host[@]}" --screenshot "2176:$work/out"  # credits page 6: 15 KB of PNG
limited "$work/out" "${player[@]}" --wav "$work/out"
limited "$work/out" "${player[@]}" --wav /dev/null --trace "$work/out"
