#!/bin/sh
# Prepares a data folder for tests and play-throughs: the first-play tutorial done and the five friends of
# the first star level met. Writes DIR/cafe_setting.save and DIR/cafe_myfrd.save with cafe-save; the
# game makes the other files at its first start in DIR.
#   scripts/prepare-data.sh DIR          (CAFE_SAVE=path/to/cafe-save to use another build)
set -eu
if [ $# -ne 1 ]; then
    echo "usage: $0 DIR" >&2
    exit 2
fi
root=$(cd "$(dirname "$0")/.." && pwd)
tool=${CAFE_SAVE:-$root/build/bin/cafe-save}
if [ ! -x "$tool" ]; then
    echo "$0: no cafe-save at $tool (build first, or set CAFE_SAVE)" >&2
    exit 1
fi
mkdir -p "$1"
"$tool" write "$1/cafe_setting.save" < "$root/tests/data/saves/setting.json"
"$tool" write "$1/cafe_myfrd.save" < "$root/tests/data/saves/myfrd.json"
echo "prepared $1: tutorial done, five friends met"
