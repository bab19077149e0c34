#!/bin/bash
# Two visits under the berry tree on the tree bot's prepared folder, in one language: after each, the
# saved wallet, basket and roster must hold what the screen showed. Screenshots go to SHOTS.
# usage: visits.sh BERRYCAFE CAFE_SAVE DATA LANG SHOTS
set -euo pipefail
game=$1 save=$2 data=$3 lang=$4 shots=$5
here=$(cd "$(dirname "$0")" && pwd)
fixtures=$here/../data/tree
rm -rf "$data" "$shots"
mkdir -p "$data" "$shots"
run() {
    sed "s#OUT/#$shots/#" "$1" > "$data/../$(basename "$1").run"
    "$game" --headless --bot tree --seed 3 --lang "$lang" --data "$data" --clock 2026-12-23T10:00:00 \
        --script "$data/../$(basename "$1").run"
}
run "$fixtures/visit_$lang.txt"
python3 "$here/saved_as_shown.py" "$save" "$data" "$fixtures/after_visit1.json"
run "$fixtures/visit2.txt"
python3 "$here/saved_as_shown.py" "$save" "$data" "$fixtures/after_visit2.json"
echo "both visits saved as shown"
