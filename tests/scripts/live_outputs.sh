#!/usr/bin/env bash
# The live host's files when its run is cut short, in a real X server: the X server going away
# mid-run leaves a WAV with a true header and a trace of whole lines (return code 2), and a key log
# that cannot be written is reported (return code 2).
# Usage: live_outputs.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build="$1"
source="$2"
"$source/tools/require-packages" xvfb xauth xdotool sox
. "$source/tests/scripts/lib/output_checks.sh"

work="$(mktemp -d "${TMPDIR:-/tmp}/live-outputs-XXXXXX")"
server=""
trap '[ -z "$server" ] || kill "$server" 2>/dev/null || true; rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy
# SDL's X11 libraries keep allocations to the end; the host's own leaks are checked by the host tests.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

start_x_server() {
  rm -f "$work/display"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
  server=$!
  for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
  done
  [ -s "$work/display" ] || fail "Xvfb did not start"
  export DISPLAY=":$(head -n 1 "$work/display")"
}

wait_for_lines() {  # FILE COUNT
  for _ in $(seq 300); do
    [ -f "$1" ] && [ "$(wc -l <"$1")" -ge "$2" ] && return
    sleep 0.1
  done
  fail "$1 did not reach $2 lines"
}

# The X server goes away while the magazine plays its music into a WAV.
start_x_server
"$build/tamek2" --data "$build/data" --scale 1 --wav "$work/a.wav" --trace "$work/a.txt" \
  >"$work/out" 2>"$work/errors" &
host=$!
wait_for_lines "$work/a.txt" 100
kill "$server"
wait "$server" || true
server=""
code=0
wait "$host" || code=$?
[ "$code" -eq 2 ] || fail "the live host ended with $code when its display went away: $(cat "$work/errors")"
grep -q "its files are finished" "$work/errors" || fail "no word of the lost display: $(cat "$work/errors")"
# The sound runs on the audio thread's clock, ahead of the frames by the device's buffers: its length
# is not the trace's.
check_lines "$work/a.txt" "$TRACE_LINE"
check_wav "$work/a.wav"
echo "display lost after $(wc -l <"$work/a.txt") frames: $(soxi -D "$work/a.wav") s of sound kept"

# Keys recorded onto a full disk.
start_x_server
"$build/tamek2" --data "$build/data" --scale 1 --frames 400 --record-keys /dev/full n \
  >"$work/out" 2>"$work/errors" &
host=$!
window="$(xdotool search --sync --name tamek2 | head -n 1)"
xdotool windowfocus --sync "$window" || true
for _ in 1 2 3 4 5; do xdotool key a; done
code=0
wait "$host" || code=$?
[ "$code" -eq 2 ] || fail "the live host ended with $code with its key log on a full disk: $(cat "$work/errors")"
grep -q "cannot write /dev/full: No space left on device" "$work/errors" ||
  fail "the key log's failure was not reported: $(cat "$work/errors")"
echo "a key log on a full disk is reported"
