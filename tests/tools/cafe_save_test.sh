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
    ls "$work" | grep -q '\.tmp' && fail "$name: a temporary file was left behind"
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

# Refusals: what the game would not read back as written is refused with status 1 and a message naming
# it, and the file already there is left as it was. Each row: name, the message, and a Python expression
# turning the record's JSON text `t` (from tests/data/saves/records/) into the input.
records=$src/tests/data/saves/records
"$tool" write "$work/keep.save" < "$records/inventory.json" || fail "refusals: the file to keep"
cp "$work/keep.save" "$work/keep.copy"
while IFS='|' read -r name record message mutate; do
    [ -n "$name" ] || continue
    python3 -c "import json,sys; t=open(sys.argv[1]).read(); sys.stdout.write($mutate)" "$records/$record.json" \
        > "$work/input.json" || { fail "refusal $name: the input"; continue; }
    "$tool" write "$work/keep.save" < "$work/input.json" 2> "$work/err"
    [ $? -eq 1 ] || fail "refusal $name: status"
    grep -qF -- "$message" "$work/err" || fail "refusal $name: message $(head -c 300 "$work/err")"
    cmp -s "$work/keep.save" "$work/keep.copy" || fail "refusal $name: the file was changed"
done <<'ROWS'
duplicate member|inventory|record.berry: is given twice|t.replace('"berry": 12345', '"berry": 1, "berry": 12345')
unknown member|inventory|record.bonus: is not a member of the record|t.replace('"berry": 12345', '"berry": 12345, "bonus": 3')
unknown nested member|myfrd|record.frds.Cat.status.mood: is not a member|t.replace('"happiness": 90,', '"happiness": 90, "mood": 1,', 1)
negative berry|inventory|record.berry: is negative|t.replace('"berry": 12345', '"berry": -1')
friend under another name|myfrd|record.frds.Cat.type: is "Bear", not the friend|t.replace('"type": "Cat"', '"type": "Bear"', 1)
too many cells|time|the game would refuse the file as damaged|json.dumps(dict(json.loads(t), matShopDis=[False]*262145))
huge user id|setting|the game reads none over|json.dumps(dict(json.loads(t), userId='x'*(20*1024*1024)))
number beyond a double|inventory|not JSON: number overflow|t.replace('"berry": 12345', '"berry": 1e400')
deep nesting|inventory|not a save record|'['*50000 + ']'*50000
not JSON|inventory|not JSON: |t[:len(t)//2]
ROWS

# Special files: refused at once, never read without end or waited on.
mkfifo "$work/fifo"
mkdir "$work/folder.save"
for special in /dev/zero "$work/fifo" "$work/folder.save"; do
    timeout 10 "$tool" dump "$special" > /dev/null 2> "$work/err"
    [ $? -eq 1 ] || fail "dump $special: status"
    grep -q 'not a regular file\|a folder, not a file' "$work/err" || fail "dump $special: message $(cat "$work/err")"
done
head -c 20000000 /dev/zero > "$work/large.save"
"$tool" dump "$work/large.save" > /dev/null 2> "$work/err"
grep -q 'is damaged: larger than' "$work/err" || fail "dump of a large file: message $(cat "$work/err")"

# A file it may not read: refused with the reason (as root, whom no permission stops, run as nobody).
cp "$work/keep.save" "$work/denied.save"
chmod 000 "$work/denied.save"
as=""
[ "$(id -u)" = 0 ] && as="setpriv --reuid=65534 --regid=65534 --clear-groups"
chmod 755 "$work"
$as "$tool" dump "$work/denied.save" > /dev/null 2> "$work/denied.err"
[ $? -eq 1 ] || fail "dump of a file it may not read: status"
grep -q "cannot read $work/denied.save: cannot open: Permission denied" "$work/denied.err" ||
    fail "dump of a file it may not read: message $(cat "$work/denied.err")"

# A link planted at the old temporary name is not followed: the file it points to is untouched.
echo precious > "$work/victim"
ln -s "$work/victim" "$work/linked.save.tmp"
"$tool" write "$work/linked.save" < "$records/trace.json" || fail "write beside a planted link"
[ "$(cat "$work/victim")" = precious ] || fail "the planted link was followed"
"$tool" dump "$work/linked.save" > /dev/null || fail "the write beside a planted link"

# While the game holds the folder, write refuses rather than race it.
mkdir "$work/held"
flock "$work/held/.lock" sh -c "\"$tool\" write \"$work/held/cafe_trace.save\" < \"$records/trace.json\" 2> \"$work/err\"; echo \$? > \"$work/status\""
[ "$(cat "$work/status")" = 1 ] || fail "write into a held folder: status"
grep -q 'already running with the data folder' "$work/err" || fail "write into a held folder: message $(cat "$work/err")"
[ ! -e "$work/held/cafe_trace.save" ] || fail "write into a held folder wrote the file"

# Usage errors: status 2.
for args in "" "dump" "fix a.save" "dump a b"; do
    # shellcheck disable=SC2086
    "$tool" $args > /dev/null 2>&1
    [ $? -eq 2 ] || fail "usage '$args' did not give status 2"
done
"$tool" --help | grep -q 'ISO durations' || fail "--help"

[ $failures -eq 0 ] && echo "cafe-save: all checks passed"
exit $failures
