#!/usr/bin/env bash
# The format and layering checks that ./test runs: each passes on a clean tree and fails on a planted
# fault (an unformatted line; a program file that includes a host header; a machine file that
# includes the program).
set -euo pipefail
source_dir="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

tree() {  # a small tree with one program, one machine and one host file, all clean
  rm -rf "$work/tree"
  mkdir -p "$work/tree/src/music" "$work/tree/src/pc" "$work/tree/src/host"
  cp "$source_dir/.clang-format" "$work/tree/"
  printf '#include "pc/platform.h"\n\nint Tempo() {\n    return 125;\n}\n' >"$work/tree/src/music/tempo.cpp"
  printf '#include "pc/cpu.h"\n' >"$work/tree/src/pc/bus.cpp"
  printf '#include <SDL.h>\n\n#include "music/tempo.h"\n' >"$work/tree/src/host/window.cpp"
}
expect() {  # pass|fail, check, what
  local outcome=pass
  "$source_dir/tools/$2" "$work/tree" 2>/dev/null || outcome=fail
  [ "$outcome" = "$1" ] || { echo "tools/$2 should $1 on $3" >&2; exit 1; }
}

tree
expect pass check-format "a clean tree"
expect pass check-layering "a clean tree"
printf 'int  Speed( ) {return 6;}\n' >>"$work/tree/src/music/tempo.cpp"
expect fail check-format "an unformatted line"
tree
printf '#include "host/options.h"\n' >>"$work/tree/src/music/tempo.cpp"
expect fail check-layering "a program file that includes a host header"
tree
printf '#include <SDL.h>\n' >>"$work/tree/src/music/tempo.cpp"
expect fail check-layering "a program file that includes SDL"
tree
printf '#include "music/tempo.h"\n' >>"$work/tree/src/pc/bus.cpp"
expect fail check-layering "a machine file that includes the program"
echo "source checks: all cases as expected"
