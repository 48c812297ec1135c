#!/usr/bin/env bash
# Plays every MOD file of Debian's circuslinux-data (modules written by others) for 60 s of virtual
# time with BUILD_DIR/tamek2-modplay --wav, as built there (with its sanitizers), and checks that each
# run ends without a fault and that its sound is not silent.
# Usage: real_modules.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build="$1"
source="$2"
"$source/tools/require-packages" circuslinux-data sox

player="$build/tamek2-modplay"
[ -x "$player" ] || { echo "missing $player" >&2; exit 1; }
mapfile -t modules < <(dpkg -L circuslinux-data | grep -i '\.mod$' | sort)
[ ${#modules[@]} -gt 0 ] || { echo "circuslinux-data has no MOD files" >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
for module in "${modules[@]}"; do
  wav="$work/$(basename "$module").wav"
  if ! "$player" "$module" --seconds 60 --wav "$wav" >"$work/out" 2>&1; then
    echo "FAIL $module: the player ended with an error" >&2
    cat "$work/out" >&2
    failures=$((failures + 1))
    continue
  fi
  peak="$(sox "$wav" -n stat 2>&1 | awk '/^Maximum amplitude/ {print $3}')"
  if awk -v peak="$peak" 'BEGIN { exit !(peak > 0.01) }'; then
    echo "ok   $module (peak $peak)"
  else
    echo "FAIL $module: silent (peak ${peak:-none})" >&2
    failures=$((failures + 1))
  fi
done
echo "${#modules[@]} modules, $failures failed"
[ "$failures" -eq 0 ]
