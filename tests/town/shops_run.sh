#!/usr/bin/env bash
# The shops played from a prepared save, one game run per step on the same data folder (so every step
# starts from what the one before saved), and after each run the save files, read with cafe-save, must
# say what the step did.
#   shops_run.sh BERRYCAFE CAFE_SAVE PREPARE_DATA SCRIPTS LANG DIR
set -euo pipefail
game=$(realpath "$1") tool=$(realpath "$2") prepare=$(realpath "$3") scripts=$(realpath "$4") lang=$5 dir=$(realpath -m "$6")
data=$dir/data
rm -rf "$dir"
mkdir -p "$dir"
cd "$dir"
CAFE_SAVE=$tool "$prepare" --lang "$lang" "$data" >/dev/null
day1=2026-12-23T10:00:00
day2=2026-12-24T10:00:00

run() {  # run SCRIPT CLOCK [more options]: one game run of a driver script
    local script=$1 clock=$2
    shift 2
    "$game" --headless --data "$data" --clock "$clock" --seed 7 --lang "$lang" --script "$scripts/$script.txt" "$@" >"$script.log" 2>&1 ||
        { echo "shops_run: $script failed:"; cat "$script.log"; exit 1; }
}
dump() { "$tool" dump "$data/cafe_$1.save"; }
check() {  # check FILE JQ-EXPRESSION WHAT: the saved record must satisfy the expression
    if [ "$(dump "$1" | jq "$2")" != true ]; then
        echo "shops_run: after $3 the $1 file does not hold $2"
        dump "$1"
        exit 1
    fi
}

# A first start makes the other save files; then the wallet is filled for the purchases.
printf 'wait 0.5\nquit\n' >first_start.txt
"$game" --headless --data "$data" --clock "$day1" --seed 7 --lang "$lang" --scene cafe_scene --script first_start.txt >first_start.log 2>&1
dump inventory | jq '.berry = 60000' | "$tool" write "$data/cafe_inventory.save"

run cafe_buy "$day1" --scene cafe_scene
check store '(.cafes | has("Cafe1")) and .currectCafeType == "Cafe0"' "buying Cafe1 and going there and back"
check inventory '.berry == 50000' "buying Cafe1"

run floor_upgrade "$day1" --scene cafe_scene
check store '.cafes.Cafe0.upgrade.count == 1' "the floor upgrade"
check inventory '.berry == 47000' "the floor upgrade"

run furniture_buy "$day1" --scene cafe_scene
check store '[.facilites[] | select(.key.Left == "TableDeco00" and .key.Right == 1) | .value.use] == [true]' "buying the table decoration"
check inventory '.berry == 46650' "buying the table decoration"

run furniture_off "$day1" --scene cafe_scene
check store '[.facilites[] | select(.key.Left == "TableDeco00" and .key.Right == 1) | .value.use] == [false]' "putting it away"

run furniture_on "$day1" --scene cafe_scene
check store '[.facilites[] | select(.key.Left == "TableDeco00" and .key.Right == 1) | .value.use] == [true]' "putting it out again"
check inventory '.berry == 46650' "putting it out and away"

run employ "$day1" --scene cafe_scene
check store '.employees | has("B")' "hiring B"
check employee '.lastBarista.type == "B"' "making B the barista"
check inventory '.berry == 44650' "hiring B"

run boxes "$day1" --scene shop_scene
check time '.eventNum == 5' "five boxes and a sixth refused"
check inventory '.berry == 43650' "five boxes"

run video_gift "$day1" --ads reward
check time '.lastShopAdTime | startswith("2026-12-23T10:00")' "the video gift"
check inventory '.berry >= 43670 and .berry <= 43750' "the video gift (20 to 100 berries)"
grep -q '"ad_berry"' "$data/analytics.jsonl" || { echo "shops_run: the video gift was not recorded"; exit 1; }
before=$(dump inventory | jq .berry)

run boxes_next_day "$day2" --scene shop_scene
check time '.eventNum == 1' "a box the next day"
check inventory ".berry == $before - 200" "a box the next day"
echo "shops_run: every step saved what it did ($lang)"
