#!/usr/bin/env bash
# SIGINT and SIGTERM end a headless run, and a render of the player tool, at the next retrace or
# block of sound: the process ends with 128 + the signal's number, the WAV's header gives the length
# of the sound it holds, and the trace ends with a whole line.
# Usage: stop_signals.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build="$1"
source="$2"
"$source/tools/require-packages" sox
. "$source/tests/scripts/lib/output_checks.sh"

work="$(mktemp -d "${TMPDIR:-/tmp}/stop-signals-XXXXXX")"
trap 'rm -rf "$work"' EXIT

# Starts the command, sends SIGNAL after two seconds and checks that it ends within a few seconds
# more, with the signal's return code and a message.
stop_after_a_while() {  # SIGNAL COMMAND...
  local signal="$1" code=0
  shift
  "$@" >"$work/out" 2>"$work/errors" &
  local pid=$!
  sleep 2
  kill -s "$signal" "$pid"
  for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$pid" 2>/dev/null; then
    kill -s KILL "$pid"
    fail "$1 did not stop within 10 s of SIG$signal"
  fi
  wait "$pid" || code=$?
  [ "$code" -eq $((128 + $(kill -l "$signal"))) ] || fail "$1 stopped by SIG$signal ended with $code"
  grep -q "stopped by SIG$signal" "$work/errors" || fail "$1 did not say it was stopped: $(cat "$work/errors")"
}

# tick, order position, row, speed, increment, then sample:period:frequency:volume of 8 channels
tick_line='^[0-9]+ [0-9]+ [0-9]+ [0-9]+ [0-9A-F]{8}( [0-9]+:[0-9]+:[0-9]+:[0-9]+){8}$'

for signal in INT TERM; do
  rm -f "$work"/*
  stop_after_a_while "$signal" "$build/tamek2" --headless --data "$build/data" --frames 100000 \
    --wav "$work/a.wav" --trace "$work/a.txt"
  check_trace_and_wav "$work/a.txt" "$work/a.wav"
  echo "headless host, SIG$signal: $(wc -l <"$work/a.txt") frames, $(soxi -D "$work/a.wav") s of sound"

  stop_after_a_while "$signal" "$build/tamek2-modplay" "$build/data/tamek2.002" --seconds 86400 \
    --wav "$work/m.wav" --trace "$work/m.txt"
  check_wav "$work/m.wav"
  check_lines "$work/m.txt" "$tick_line"
  echo "player tool, SIG$signal: $(wc -l <"$work/m.txt") ticks, $(soxi -D "$work/m.wav") s of sound"
done
