#!/usr/bin/env bash
# Boots the game headless against the development promotion server, then again with no server
# answering, on the same data folder: both runs must show the board, and the cache must hold the
# list and nine or more pictures and nothing outside WebViewData.
#   promo_run.sh BERRYCAFE WORKDIR
set -eu
game=$1 work=$2
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
rm -rf "$work/data" && mkdir -p "$work/data"
cd "$work"
python3 "$root/tools/promo/promo_server.py" --root "$root/tests/data/promo/server" --port 0 >server.out 2>server.log &
server=$!
trap 'kill $server 2>/dev/null || true' EXIT
for _ in $(seq 50); do grep -q '^port ' server.out 2>/dev/null && break; sleep 0.1; done
port=$(awk '/^port /{print $2}' server.out)
[ -n "$port" ] || { echo "the promotion server did not start"; cat server.log; exit 1; }

common=(--headless --data "$work/data" --clock 2026-12-23T10:00:00 --seed 7 --lang en)
"$game" "${common[@]}" --promo-server "http://127.0.0.1:$port" --script "$root/tests/data/boot/promo_online.txt"
kill $server; wait $server 2>/dev/null || true
ls "$work/data/WebViewData"
[ -f "$work/data/WebViewData/webViewLinkData.csv" ] || { echo "no cached list"; exit 1; }
[ "$(ls "$work/data/WebViewData" | grep -c '^[0-9]*\.jpg$')" -eq 12 ] || { echo "not every picture cached"; exit 1; }
if ls -d "$work/data"/WebViewData.* 2>/dev/null; then echo "a download folder was left behind"; exit 1; fi
# Port 1: nothing listens there, the version check fails at once.
"$game" "${common[@]}" --promo-server "http://127.0.0.1:1" --script "$root/tests/data/boot/promo_offline.txt"
