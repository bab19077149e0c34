#!/usr/bin/env bash
# A new player's first hour on an empty data folder, by the first-hour bot, and what it saved.
#   first_hour.sh GAME CAFE_SAVE ASSETS DIR LANG
# Until the villa scene is part of the game the bot stops at the yes to the villa and says so; the run
# passes only when that is the one failure and everything before it held.
set -u
game=$1 inspector=$2 assets=$3 dir=$4 lang=$5
rm -rf "$dir" && mkdir -p "$dir"
"$game" --headless --bot first-hour --lang "$lang" --data "$dir" --clock 2026-12-23T10:00:00 --seed 1 >"$dir/out.txt" 2>"$dir/err.txt"
status=$?
cat "$dir/out.txt" "$dir/err.txt"
fail() { echo "first_hour: $*"; exit 1; }
if [ -f "$assets/scene/villa_scene.json" ]; then
  [ $status -eq 0 ] || fail "the bot failed with the villa scene in place"
else
  [ $status -eq 1 ] || fail "without a villa scene the bot should stop at the villa (status $status)"
  failures=$(grep -c '^first-hour bot: ' "$dir/err.txt")
  [ "$failures" -eq 1 ] || fail "$failures failures; only the missing villa was expected"
  grep -q 'villa leg: the yes did not open "villa_scene"' "$dir/err.txt" || fail "the one failure is not the missing villa"
fi
grep -q 'done: find tutorial, second pass and the yes to the villa' "$dir/out.txt" || fail "the find tutorial was not finished"
"$inspector" dump "$dir/cafe_trace.save" | tr -d ' \n' | grep -q '"tuto1F":true,"tuto2F":true' || fail "tutorial trace flags"
roster=$("$inspector" dump "$dir/cafe_myfrd.save")
echo "$roster" | grep -q '"Dog": {' || fail "Dog is not in the roster"
echo "$roster" | grep -q '"Rabbit": {' || fail "Rabbit is not in the roster"
echo "first_hour: every check held"
