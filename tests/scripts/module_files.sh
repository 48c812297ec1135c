#!/usr/bin/env bash
# Checks the two music modules with two independent players, openmpt123 and xmp: each must load both
# files as MOD modules with the right signature and channel count and play 2 to 4 minutes before
# the song loops. Usage: module_files.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build_dir=$1
source_dir=$2
"$source_dir/tools/require-packages" openmpt123 xmp

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# The value after "Name....:" or "Name   :" on the line that starts with Name.
field() {
    local name=$1 text=$2
    sed -n "s/^${name}[. ]*: *//p" <<<"$text" | head -n 1
}

# openmpt123 writes "MM:SS.mmm" or "H:MM:SS.mmm"; prints whole seconds.
openmpt_seconds() {
    awk -F: '{ s = 0; for (i = 1; i <= NF; i++) s = s * 60 + $i; printf "%d\n", s }' <<<"$1"
}

# xmp writes "3min05s" (or "1h02min05s"); prints whole seconds.
xmp_seconds() {
    local text=$1 hours=0 minutes=0 seconds=0
    [[ $text =~ ([0-9]+)h ]] && hours=${BASH_REMATCH[1]}
    [[ $text =~ ([0-9]+)min ]] && minutes=${BASH_REMATCH[1]}
    [[ $text =~ ([0-9]+)s$ ]] && seconds=${BASH_REMATCH[1]}
    echo $((10#$hours * 3600 + 10#$minutes * 60 + 10#$seconds))
}

check_numbers() {
    local label=$1 channels=$2 want_channels=$3 seconds=$4
    [[ $channels =~ ^[0-9]+$ && $channels -eq $want_channels ]] || fail "$label: channels '$channels', want $want_channels"
    [[ $seconds =~ ^[0-9]+$ && $seconds -ge 120 && $seconds -le 240 ]] || fail "$label: plays ${seconds} s, want 120..240"
    echo "$label: $channels channels, $seconds s"
}

check_module() {
    local file=$1 signature=$2 want_channels=$3
    [[ -f $file ]] || { fail "$file is missing"; return; }

    local info type channels duration
    info=$(openmpt123 --info "$file" 2>&1 || true)
    type=$(field Type "$info")
    [[ $type == mod* && $type == *"$signature"* ]] || fail "openmpt123 $file: type '$type', want a MOD with $signature"
    channels=$(field Channels "$info")
    duration=$(field Duration "$info")
    check_numbers "openmpt123 $(basename "$file")" "$channels" "$want_channels" "$(openmpt_seconds "${duration:-0}")"

    info=$(xmp --load-only "$file" 2>&1 || true)
    type=$(field "Module type" "$info")
    [[ $type == *"$signature"* ]] || fail "xmp $file: type '$type', want $signature"
    channels=$(field Channels "$info" | awk '{ print $1 }')
    duration=$(field Duration "$info")
    check_numbers "xmp $(basename "$file")" "$channels" "$want_channels" "$(xmp_seconds "$duration")"
}

check_module "$build_dir/data/tamek2.002" 8CHN 8
check_module "$build_dir/data/tamek2.003" M.K. 4

if ((failures > 0)); then
    echo "$failures checks failed" >&2
    exit 1
fi
