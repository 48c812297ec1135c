#!/usr/bin/env bash
# The live host in a real X server: keys typed with xdotool, the keys it delivered recorded by
# retrace, then the headless host replays them; both must show identical images at the same frames.
set -euo pipefail
build="$1"
source="$2"
"$source/tools/require-packages" xvfb xauth xdotool

work="$(mktemp -d "${TMPDIR:-/tmp}/live-e2e-XXXXXX")"
trap '[ -n "${KEEP:-}" ] || rm -rf "$work"' EXIT
frames=1100
shots=(300 420 540 660 780 900 1020 1100)

screenshot_options() {  # prefix
  for frame in "${shots[@]}"; do printf -- '--screenshot %s:%s/%s-%s.png ' "$frame" "$work" "$1" "$frame"; done
}

cat >"$work/session.sh" <<SESSION
set -euo pipefail
export SDL_AUDIODRIVER=dummy
# Under X11, SDL's system libraries (D-Bus among them) keep allocations to the end; the program's own
# leaks are checked by the headless replay below and by the host tests.
export ASAN_OPTIONS="\${ASAN_OPTIONS:+\$ASAN_OPTIONS:}detect_leaks=0"
"$build/tamek2" --data "$build/data" --scale 1 --frames $frames --record-keys "$work/keys.txt" \
  $(screenshot_options live) >"$work/live.log" 2>&1 &
pid=\$!
window="\$(xdotool search --sync --name tamek2 | head -n 1)"
xdotool windowfocus --sync "\$window" || true
hold() { xdotool keydown "\$1"; sleep "\$2"; xdotool keyup "\$1"; sleep 0.4; }
sleep 1.5
hold Escape 0.5     # inside the intro's first pause: skip to the magazine
sleep 1.5
hold Down 0.6       # a few lines down the contents
hold Return 0.2     # open the article under the bar
sleep 0.8
hold Down 1.0       # scroll the article
hold Right 0.5
hold Left 0.3
hold Escape 0.2     # back to the contents
sleep 0.8
hold Up 0.3
wait \$pid
SESSION
xvfb-run -a -s "-screen 0 1024x768x24" bash "$work/session.sh"

grep -q " 01$" "$work/keys.txt" || { echo "the live host delivered no ESC" >&2; cat "$work/live.log" >&2; exit 1; }
grep -q " 1c$" "$work/keys.txt" || { echo "the live host delivered no Enter" >&2; exit 1; }

"$build/tamek2" --headless --data "$build/data" --frames $frames --keys "$work/keys.txt" \
  $(screenshot_options headless) >"$work/headless.log" 2>&1

for frame in "${shots[@]}"; do
  if ! cmp -s "$work/live-$frame.png" "$work/headless-$frame.png"; then
    echo "frame $frame differs between the live and the headless host" >&2
    exit 1
  fi
done
distinct="$(md5sum "$work"/live-*.png | cut -d' ' -f1 | sort -u | wc -l)"
[ "$distinct" -ge 4 ] || { echo "only $distinct different pictures: the session did not move" >&2; exit 1; }
echo "live and headless agree on ${#shots[@]} frames ($distinct different pictures)"
