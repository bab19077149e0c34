#!/bin/sh
# cafe_save_test.sh CAFE_SAVE SOURCE_DIR: checks the save inspector end to end.
set -u
tool=$1
src=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# Every record: JSON -> file -> JSON gives the same text, and writing that again gives the same bytes.
for json in "$src"/tests/data/saves/records/*.json "$src"/tests/data/saves/*.json; do
    name=$(basename "$json" .json)
    "$tool" write "$work/$name.save" < "$json" || { fail "write $name"; continue; }
    "$tool" dump "$work/$name.save" > "$work/$name.json" || { fail "dump $name"; continue; }
    cmp -s "$json" "$work/$name.json" || fail "$name: dump differs from the JSON it was written from"
    "$tool" write "$work/$name.again" < "$work/$name.json" || fail "write $name again"
    cmp -s "$work/$name.save" "$work/$name.again" || fail "$name: writing the dump back changed the bytes"
    ls "$work" | grep -q '\.tmp$' && fail "$name: a temporary file was left behind"
done

# The prepared data folder holds the two files with the tutorial done and five friends.
CAFE_SAVE=$tool "$src/scripts/prepare-data.sh" "$work/data" > /dev/null || fail "prepare-data.sh"
"$tool" dump "$work/data/cafe_setting.save" | grep -q '"isTutorial": false' || fail "prepared setting"
[ "$("$tool" dump "$work/data/cafe_myfrd.save" | grep -c '^      "type"')" = 5 ] || fail "prepared roster"
"$tool" dump "$work/data/cafe_setting.save" | grep -q '"language": 1,' || fail "prepared language is not Korean"
CAFE_SAVE=$tool "$src/scripts/prepare-data.sh" --lang en "$work/data-en" > /dev/null || fail "prepare-data.sh --lang en"
"$tool" dump "$work/data-en/cafe_setting.save" | grep -q '"language": 2,' || fail "--lang en did not store English"
"$tool" dump "$work/data-en/cafe_setting.save" | grep -q '"isTutorial": false' || fail "--lang en lost the rest of the settings"
CAFE_SAVE=$tool "$src/scripts/prepare-data.sh" --lang fr "$work/data-fr" 2> /dev/null && fail "--lang fr was taken"
[ -e "$work/data-fr" ] && fail "--lang fr made a folder"

# A damaged file: status 1 and the byte offset; the file is left as it was.
head -c 100 "$work/inventory.save" > "$work/cut.save"
cp "$work/cut.save" "$work/cut.copy"
"$tool" dump "$work/cut.save" > /dev/null 2> "$work/err"
[ $? -eq 1 ] || fail "damaged file: status"
grep -q 'at byte [0-9]' "$work/err" || fail "damaged file: no byte offset in: $(cat "$work/err")"
cmp -s "$work/cut.save" "$work/cut.copy" || fail "damaged file was changed"

# Bad JSON: status 1 and the path of the bad value; the old file stays.
sed 's/"berry": 12345/"berry": "many"/' "$src/tests/data/saves/records/inventory.json" |
    "$tool" write "$work/inventory.save" 2> "$work/err"
[ $? -eq 1 ] || fail "bad JSON: status"
grep -q 'record.berry: is not an integer' "$work/err" || fail "bad JSON: message $(cat "$work/err")"
"$tool" dump "$work/inventory.save" > /dev/null || fail "the old file did not survive bad JSON"

# Usage errors: status 2.
for args in "" "dump" "fix a.save" "dump a b"; do
    # shellcheck disable=SC2086
    "$tool" $args > /dev/null 2>&1
    [ $? -eq 2 ] || fail "usage '$args' did not give status 2"
done
"$tool" --help | grep -q 'ISO durations' || fail "--help"

[ $failures -eq 0 ] && echo "cafe-save: all checks passed"
exit $failures
