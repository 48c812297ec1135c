# Checks on the files a run leaves, for the scripts that stop runs from outside. Sourced.

fail() {
  echo "$*" >&2
  exit 1
}

# A WAV whose header announces the sound the file holds (80 header bytes, then 4 bytes a frame), and
# which sox plays to the end.
check_wav() {  # FILE
  local bytes frames played
  bytes="$(stat -c %s "$1")"
  frames="$(soxi -s "$1")" || fail "sox cannot read $1"
  [ "$frames" -eq $(((bytes - 80) / 4)) ] || fail "$1 announces $frames frames in $bytes bytes"
  [ "$frames" -gt 0 ] || fail "$1 holds no sound"
  played="$(sox "$1" -n stat 2>&1 | awk '/^Samples read/ { print $3 }')"
  [ "$played" = $((2 * frames)) ] || fail "sox played $played samples of the $((2 * frames)) in $1"
}

# A file of whole lines, each matching PATTERN (an extended regular expression), the last one ended.
check_lines() {  # FILE PATTERN
  [ -s "$1" ] || fail "$1 is empty"
  [ "$(tail -c 1 "$1" | od -An -tx1 | tr -d ' ')" = "0a" ] || fail "$1 ends in the middle of a line"
  local broken
  broken="$(grep -cvE "$2" "$1" || true)"
  [ "$broken" = 0 ] || fail "$1 has $broken lines that are not whole: $(grep -vE "$2" "$1" | head -n 1)"
}

TRACE_LINE='^frame=[0-9]+ hz=[0-9]+\.[0-9]{2} start=[0-9]+ split=[0-9]+ dac=[0-9a-f]{8} screen=[0-9a-f]{8}$'

# The host's trace, numbered from 1 without a gap, and a WAV that lasts as long as the traced frames:
# the sum of their periods, within one frame.
check_trace_and_wav() {  # TRACE WAV
  check_lines "$1" "$TRACE_LINE"
  check_wav "$2"
  awk '{ if ($1 != "frame=" NR) exit 1 }' "$1" || fail "$1 skips a frame"
  awk -v sound="$(soxi -D "$2")" '{ split($2, hz, "="); traced += 1 / hz[2] }
    END { d = sound - traced; if (d < 0) d = -d; exit !(d < 1 / 59.0) }' "$1" ||
    fail "$2 lasts $(soxi -D "$2") s; the frames of $1 last $(awk '{ split($2, h, "="); t += 1 / h[2] } END { print t }' "$1") s"
}
