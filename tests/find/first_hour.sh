#!/usr/bin/env bash
# A new player's first hour on an empty data folder, by the first-hour bot, and what it saved.
#   first_hour.sh GAME CAFE_SAVE ASSETS DIR LANG
set -u
game=$1 inspector=$2 dir=$4 lang=$5
rm -rf "$dir" && mkdir -p "$dir"
"$game" --headless --bot first-hour --lang "$lang" --data "$dir" --clock 2026-12-23T10:00:00 --seed 1 >"$dir/out.txt" 2>"$dir/err.txt"
status=$?
cat "$dir/out.txt" "$dir/err.txt"
fail() { echo "first_hour: $*"; exit 1; }
[ $status -eq 0 ] || fail "the bot failed"
grep -q 'done: find tutorial, second pass and the yes to the villa' "$dir/out.txt" || fail "the find tutorial was not finished"
grep -q 'done: first customer served' "$dir/out.txt" || fail "no customer was served back in the cafe"
"$inspector" dump "$dir/cafe_setting.save" | tr -d ' \n' | grep -q '"isTutorial":false' || fail "the first-play tutorial is not over in the settings"
"$inspector" dump "$dir/cafe_trace.save" | tr -d ' \n' | grep -q '"tuto1F":true,"tuto2F":true' || fail "tutorial trace flags"
roster=$("$inspector" dump "$dir/cafe_myfrd.save")
echo "$roster" | grep -q '"Dog": {' || fail "Dog is not in the roster"
echo "$roster" | grep -q '"Rabbit": {' || fail "Rabbit is not in the roster"
echo "first_hour: every check held"
