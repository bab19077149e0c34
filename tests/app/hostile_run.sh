#!/usr/bin/env bash
# hostile_run.sh GAME DRIVER_DIR WORK_DIR: the game started on hostile input: scripts with a
# byte-order mark, loose numbers or special files, options out of range, files it cannot write, a
# data folder that is not a folder or is held by another run. Each case must end with its status
# and a clear message, at once.
set -u
game=$1 driver=$2 work=$3
rm -rf "$work" && mkdir -p "$work"
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
# run NAME STATUS PATTERN ARGS...: the demo scene headless in its own data folder, unless ARGS say otherwise.
run() {
    local name=$1 want=$2 pattern=$3
    shift 3
    local out got
    out=$(timeout 60 "$game" --headless --assets "$driver" --scene demo --clock 2026-12-23T10:00:00 --seed 7 "$@" 2>&1)
    got=$?
    [ "$got" -eq "$want" ] || fail "$name: status $got, expected $want: $out"
    [ -z "$pattern" ] || grep -Eq -- "$pattern" <<<"$out" || fail "$name: no line matching '$pattern' in: $out"
}
data=$work/data
mkdir -p "$data"

# Scripts: a byte-order mark is skipped; numbers are whole decimal words, reported with the line.
printf '\xef\xbb\xbfframes 1\nquit\n' > "$work/bom.txt"
run "byte-order mark" 0 "" --data "$data" --script "$work/bom.txt"
while IFS='|' read -r name line pattern; do
    printf 'frames 1\n%b\n' "$line" > "$work/numbers.txt"
    run "$name" 2 "numbers.txt:2: $pattern" --data "$data" --script "$work/numbers.txt"
done <<'ROWS'
hex wait|wait 0x10|wait takes seconds
bytes after the number|wait 1\0junk|wait takes seconds
exponent|wait 1e3|wait takes seconds
plus sign|frames +5|frames takes a count
frames beyond a long|frames 99999999999999999999|frames takes a count
hex distance|drag Canvas/Count 0x10 0|drag takes a path and two distances
trailing space junk|wait 1.5x|wait takes seconds
ROWS
run "script /dev/zero" 2 "/dev/zero: cannot open the script: not a regular file" --data "$data" --script /dev/zero
mkfifo "$work/fifo.txt"
run "script FIFO" 2 "fifo.txt: cannot open the script: not a regular file" --data "$data" --script "$work/fifo.txt"
run "script folder" 2 "cannot open the script: a folder, not a file" --data "$data" --script "$work"

# Options: numbers strictly, in range.
run "seed of 25 digits" 2 "--seed takes a whole number below 2\^64" --seed 1234567890123456789012345 --script "$work/bom.txt"
run "negative seed" 2 "--seed takes a whole number" --seed -1 --script "$work/bom.txt"
run "hex step" 2 "--step takes seconds" --step 0x0.1 --script "$work/bom.txt"

# Files it cannot write: an error and a failing status, never an empty picture and status 0.
printf 'frames 1\nshot /dev/full\n' > "$work/shot.txt"
run "shot on a full disk" 2 "shot.txt:2: shot: could not write '/dev/full'" --data "$data" --script "$work/shot.txt"
out=$(timeout 120 "$game" --gallery /dev/full --data "$data" 2>&1)
[ $? -eq 1 ] || fail "gallery on a full disk: status"
grep -q "could not write the contact sheet /dev/full" <<<"$out" || fail "gallery on a full disk: $out"
run "data folder /dev/null" 1 "cannot use the data folder /dev/null" --data /dev/null --script "$work/bom.txt"

# A second copy on a held data folder says so and exits, touching nothing.
exec 9> "$data/.lock"
flock -n 9 || fail "could not hold the data folder for the test"
run "held data folder" 1 "the game is already running with the data folder $data" --data "$data" --script "$work/bom.txt"
exec 9>&-

# Stale temporary files of a killed run are removed at start; what a planted link points to is not.
echo precious > "$work/victim"
echo half > "$data/cafe_trace.save.tmp-123-0"
ln -s "$work/victim" "$data/cafe_store.save.tmp"
mkdir "$data/cafe_time.save.tmp-9-9"
run "stale temporary files" 0 "" --data "$data" --script "$work/bom.txt"
[ ! -e "$data/cafe_trace.save.tmp-123-0" ] || fail "a stale temporary file was left"
[ ! -L "$data/cafe_store.save.tmp" ] || fail "a stale temporary link was left"
[ "$(cat "$work/victim")" = precious ] || fail "the file a stale link points to was changed"
[ -d "$data/cafe_time.save.tmp-9-9" ] || fail "a folder was removed as if it were a temporary file"

# A save file that is there but cannot be read (a folder stands in for one without permission, as the
# tests run as root): logged once, shown to the player, left as it is, never written over.
boot=$work/boot
mkdir -p "$boot/cafe_myfrd.save"
touch "$boot/cafe_myfrd.save/inside"
printf 'frames 120\nquit\n' > "$work/frames.txt"
out=$(timeout 120 "$game" --headless --data "$boot" --script "$work/frames.txt" --clock 2026-12-23T10:00:00 --seed 7 2>&1)
[ $? -eq 0 ] || fail "unreadable save: status: $out"
grep -q "cannot read the save file $boot/cafe_myfrd.save: a folder, not a file" <<<"$out" || fail "unreadable save: no error: $out"
grep -q "notice: Berry Cafe: save files cannot be read" <<<"$out" || fail "unreadable save: no notice: $out"
[ "$(grep -c "not replacing $boot/cafe_myfrd.save" <<<"$out")" -le 1 ] || fail "unreadable save: the refusal to write is logged at every save"
[ -f "$boot/cafe_myfrd.save/inside" ] || fail "unreadable save: it was moved or written over"
[ ! -e "$boot/cafe_myfrd.save.bad" ] || fail "unreadable save: it was kept aside as if damaged"

# A save file the player may not read (permission denied): the same, with the file's bytes unchanged.
# As root, whom no permission stops, the game runs as nobody on a folder it owns.
denied=$work/denied
mkdir -p "$denied"
timeout 120 "$game" --headless --data "$denied" --script "$work/frames.txt" --clock 2026-12-23T10:00:00 --seed 7 > /dev/null 2>&1 ||
    fail "permission denied: the first start"
cp "$denied/cafe_inventory.save" "$work/inventory.copy"
as=()
if [ "$(id -u)" = 0 ]; then
    chown -R nobody "$denied" "$work/frames.txt"
    chown root "$denied/cafe_inventory.save"
    as=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi
chmod 000 "$denied/cafe_inventory.save"
out=$(timeout 120 "${as[@]}" "$game" --headless --data "$denied" --script "$work/frames.txt" --clock 2026-12-23T10:00:00 --seed 7 2>&1)
[ $? -eq 0 ] || fail "permission denied: status: $out"
grep -q "cannot read the save file $denied/cafe_inventory.save: cannot open: Permission denied" <<<"$out" ||
    fail "permission denied: no error: $out"
grep -q "cafe_inventory.save (cannot open: Permission denied)" <<<"$out" || fail "permission denied: no notice: $out"
chmod 644 "$denied/cafe_inventory.save"
cmp -s "$denied/cafe_inventory.save" "$work/inventory.copy" || fail "permission denied: the file was written over"
[ ! -e "$denied/cafe_inventory.save.bad" ] || fail "permission denied: it was kept aside as if damaged"

[ $failures -eq 0 ] && echo "hostile runs: all checks passed"
exit $failures
