#!/usr/bin/env bash
# Start-up against a bare SDL2 start, side by side in one run: the game's first boot frame and its
# first cafe frame (on a prepared save), each written as a PNG, on a first start (an empty raster
# cache) and on a second start (the cache warm), against BareSdlStart doing the least a start does;
# and the second cafe start once more with its frame drawn but not written. The second ratio is to
# BareSdlStartFastPng, the same bare start writing its PNG with the game's writer, when it is built.
#   bench/startup.sh [BUILD_DIR] [ROUNDS]          (default: build, 15 rounds; prints medians and ratios)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
rounds=${2:-15}
game=$build/bin/berrycafe
bare=$build/bin/BareSdlStart
bareFast=$build/bin/BareSdlStartFastPng
font=/usr/share/fonts/truetype/nanum/NanumSquareRoundB.ttf
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
CAFE_SAVE=$build/bin/cafe-save "$root/scripts/prepare-data.sh" "$work/data" >/dev/null
printf 'frames 1\nshot %s/frame.png\nquit\n' "$work" > "$work/first.txt"
printf 'frames 1\nquit\n' > "$work/frame-only.txt"

ms() {  # runs the command, prints its wall time in milliseconds
    local s e
    s=$(date +%s%N)
    "$@" >/dev/null 2>&1
    e=$(date +%s%N)
    echo $(((e - s) / 1000000))
}
start() {  # SCENE CACHE_DIR [SCRIPT]
    XDG_CACHE_HOME=$2 "$game" --headless --data "$work/data" --clock 2026-12-23T10:00:00 --seed 7 --lang ko \
        ${1:+--scene "$1"} --script "$work/${3:-first}.txt"
}
declare -A times
for ((i = 0; i < rounds; i++)); do
    times[bare]+="$(ms "$bare" "$font" "$work/bare.png") "
    [ -x "$bareFast" ] && times[bare-fast-png]+="$(ms "$bareFast" "$font" "$work/bare-fast.png") "
    for scene in boot cafe; do
        name=$([ "$scene" = cafe ] && echo cafe_scene || echo "")
        rm -rf "$work/cold"
        times[$scene-first]+="$(ms start "$name" "$work/cold") "
        times[$scene-second]+="$(ms start "$name" "$work/warm") "
    done
    # The same second start, the frame drawn but not written out (the PNG encoder is most of the rest).
    times[cafe-second-no-png]+="$(ms start cafe_scene "$work/warm" frame-only) "
done
median() { tr ' ' '\n' <<<"$1" | grep . | sort -n | awk '{a[NR]=$1} END {print a[int((NR + 1) / 2)]}'; }
base=$(median "${times[bare]}")
fast=$([ -n "${times[bare-fast-png]:-}" ] && median "${times[bare-fast-png]}" || echo 0)
echo "median of $rounds rounds, in ms (ratio to the bare SDL2 start$([ "$fast" -gt 0 ] && echo "; then to it with the fast PNG writer")):"
printf '  %-22s %5d\n' "bare SDL2 start" "$base"
[ "$fast" -gt 0 ] && printf '  %-22s %5d\n' "bare-fast-png" "$fast"
for key in boot-first boot-second cafe-first cafe-second cafe-second-no-png; do
    m=$(median "${times[$key]}")
    printf '  %-22s %5d  (%.2f)' "$key" "$m" "$(echo "$m / $base" | bc -l)"
    [ "$fast" -gt 0 ] && printf '  (%.2f)' "$(echo "$m / $fast" | bc -l)"
    echo
done
