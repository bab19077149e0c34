#!/bin/sh
# Builds the fuzz target with clang and runs it for a bounded time over a copy of the seed files.
# usage: run-fuzz.sh CLANGXX BUILD_DIR SECONDS SEED_DIR
set -eu
clangxx=$1 build=$2 seconds=$3 seeds=$4
here=$(cd "$(dirname "$0")" && pwd)
CXX=$clangxx cmake -S "$here" -B "$build" -G Ninja >/dev/null
ninja -C "$build" >/dev/null
mkdir -p "$build/corpus"
cp "$seeds"/*.bin "$build/corpus/"
exec "$build/nrbf_read_fuzzer" -max_total_time="$seconds" -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 "$build/corpus"
