#!/usr/bin/env bash
# Boots the game on an empty data folder with a forced device language and checks what it stored.
#   boot_language.sh GAME CAFE_SAVE SCRIPT LANG EXPECTED_LANGUAGE_NUMBER
set -eu
game=$1 inspector=$2 script=$3 lang=$4 expected=$5
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
"$game" --headless --script "$script" --data "$data" --lang "$lang" --clock 2026-12-23T10:00:00 --seed 3 --ads none
for f in cafe_inventory cafe_store cafe_employee cafe_time cafe_setting cafe_myfrd cafe_trace; do
  [ -f "$data/$f.save" ] || { echo "missing $f.save after the first start"; exit 1; }
done
[ ! -f "$data/cafe_parttime.save" ] || { echo "cafe_parttime.save written before any job"; exit 1; }
"$inspector" dump "$data/cafe_setting.save" | tee "$data/setting.json" | grep -E "\"language\": *$expected\b" >/dev/null \
  || { echo "stored language is not $expected:"; cat "$data/setting.json"; exit 1; }
echo "language $expected stored; seven files written"
