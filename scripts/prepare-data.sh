#!/bin/sh
# Prepares a data folder for tests and play-throughs: the first-play tutorial done and the five friends of
# the first star level met, in Korean unless told otherwise. Writes DIR/cafe_setting.save and
# DIR/cafe_myfrd.save with cafe-save; the game makes the other files at its first start in DIR.
#   scripts/prepare-data.sh [--lang ko|en] DIR          (CAFE_SAVE=path/to/cafe-save to use another build)
set -eu
usage() {
    echo "usage: $0 [--lang ko|en] DIR" >&2
    exit 2
}
language=1
if [ "${1-}" = "--lang" ]; then
    case "${2-}" in
        ko) language=1 ;;
        en) language=2 ;;
        *) usage ;;
    esac
    shift 2
fi
[ $# -eq 1 ] || usage
root=$(cd "$(dirname "$0")/.." && pwd)
tool=${CAFE_SAVE:-$root/build/bin/cafe-save}
if [ ! -x "$tool" ]; then
    echo "$0: no cafe-save at $tool (build first, or set CAFE_SAVE)" >&2
    exit 1
fi
mkdir -p "$1"
# The stored language is the settings' one number: 1 Korean, 2 English.
sed "s/^  \"language\": [0-9]*,/  \"language\": $language,/" "$root/tests/data/saves/setting.json" |
    "$tool" write "$1/cafe_setting.save"
"$tool" write "$1/cafe_myfrd.save" < "$root/tests/data/saves/myfrd.json"
echo "prepared $1: tutorial done, five friends met, $( [ $language = 2 ] && echo English || echo Korean )"
