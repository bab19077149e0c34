#!/usr/bin/env bash
# Kills the game at random moments while its bot plays, and checks after every kill that the save
# files survived: each one there reads whole, no file was set aside as damaged, and the game starts
# again on them. At the end a last run plays to its end with every check holding and leaves no
# temporary file behind.
#   tools/durability/kill_campaign.sh BUILD_DIR [KILLS] [SEED]      (default 50 kills)
set -euo pipefail
build=$1
kills=${2:-50}
seed=${3:-1}
game=$build/bin/berrycafe
tool=$build/bin/cafe-save
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
data=$work/data
RANDOM=$seed
play() {  # MINUTES SEED: the bot's game time (the real time it gets before a kill is chosen below)
    exec "$game" --headless --bot cafe --minutes "$1" --seed "$2" --lang ko --data "$data" \
        --clock 2026-12-23T10:00:00 > "$work/out.txt" 2>&1
}
fail() {
    echo "kill campaign: $*" >&2
    exit 1
}
check_files() {
    local f
    for f in "$data"/*.save; do
        [ -e "$f" ] || continue
        "$tool" dump "$f" > /dev/null 2> "$work/dump.txt" || fail "after kill $1, $(basename "$f") does not read: $(cat "$work/dump.txt")"
    done
    if compgen -G "$data/*.bad*" > /dev/null; then fail "after kill $1, a file was set aside as damaged: $(ls "$data")"; fi
}

mid_write=0
for ((k = 1; k <= kills; k++)); do
    (play 600 "$k") &
    pid=$!
    # Anywhere from the start-up to well into play.
    sleep "$(printf '0.%03d' $((RANDOM % 1000)))"
    [ $((RANDOM % 4)) -eq 0 ] && sleep 1
    kill -9 "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    compgen -G "$data/*.tmp*" > /dev/null && mid_write=$((mid_write + 1))
    check_files "$k"
done
# The next start cleans what the kills left half written and plays on the files as they are.
(play 2 "$((kills + 1))") || fail "the start after the last kill failed: $(tail -5 "$work/out.txt")"
grep -q "every check held" "$work/out.txt" || fail "the start after the last kill broke a check: $(tail -5 "$work/out.txt")"
check_files final
if compgen -G "$data/*.tmp*" > /dev/null; then fail "temporary files were left: $(ls "$data")"; fi
for name in inventory store employee time setting myfrd trace; do
    [ -e "$data/cafe_$name.save" ] || fail "cafe_$name.save is missing at the end"
done
echo "kill campaign: $kills kills ($mid_write in the middle of a write), every file read whole, the next start played on"
