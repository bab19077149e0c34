#!/usr/bin/env bash
# Plays a job game's driver script in the real binary on a prepared save: the help panels seen (or the
# game's own help not yet, with --help-unseen), five friends met, Rabbit gone along to the sandwich
# shop and Dog to the depot. With --berry N the saved wallet must hold N berries afterwards and the
# job must be free again (read back with cafe-save).
#   job_game_run.sh BERRYCAFE CAFE_SAVE DIR ko|en SCENE SCRIPT [--help-unseen] [--berry N JOB]
set -eu
game=$1 tool=$2 dir=$3 lang=$4 scene=$5 script=$6
shift 6
root=$(cd "$(dirname "$0")/../.." && pwd)
unseen=0 berry="" job=""
while [ $# -gt 0 ]; do
    case "$1" in
        --help-unseen) unseen=1; shift ;;
        --berry) berry=$2; job=$3; shift 3 ;;
        *) echo "$0: unknown option $1" >&2; exit 2 ;;
    esac
done
rm -rf "$dir"
mkdir -p "$dir"
CAFE_SAVE=$tool "$root/scripts/prepare-data.sh" --lang "$lang" "$dir" >/dev/null
if [ $unseen = 1 ]; then
    "$tool" dump "$dir/cafe_setting.save" | sed 's/"sandTuto": true/"sandTuto": false/; s/"deliTuto": true/"deliTuto": false/' |
        "$tool" write "$dir/cafe_setting.save"
fi
"$tool" write "$dir/cafe_parttime.save" < "$root/tests/data/parttime/along.json"
cd "$dir"
"$game" --headless --scene "$scene" --data "$dir" --clock 2026-12-23T10:00:00 --seed 7 --lang "$lang" --script "$script"
if [ -n "$berry" ]; then
    "$tool" dump "$dir/cafe_inventory.save" | grep -q "\"berry\": $berry," ||
        { echo "$0: the saved wallet does not hold $berry berries" >&2; "$tool" dump "$dir/cafe_inventory.save" | grep '"berry"' >&2; exit 1; }
    "$tool" dump "$dir/cafe_parttime.save" | grep -q "\"${job}Frd\": null" ||
        { echo "$0: the $job job still holds its friend" >&2; exit 1; }
fi
echo "$scene: $(basename "$script") passed"
