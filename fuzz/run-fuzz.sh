#!/bin/sh
# Builds a fuzz target with clang and runs it for a bounded time over a copy of the seed files.
# usage: run-fuzz.sh CLANGXX BUILD_DIR SECONDS SEED_DIR [TARGET [SEED_PATTERN]]
# (TARGET defaults to the save-file reader's, nrbf_read_fuzzer, whose seeds are *.bin)
set -eu
clangxx=$1 build=$2 seconds=$3 seeds=$4
target=${5:-nrbf_read_fuzzer}
pattern=${6:-*.bin}
here=$(cd "$(dirname "$0")" && pwd)
CXX=$clangxx cmake -S "$here" -B "$build" -G Ninja >/dev/null
ninja -C "$build" "$target" >/dev/null
mkdir -p "$build/corpus-$target"
# shellcheck disable=SC2086
for seed in "$seeds"/$pattern; do cp "$seed" "$build/corpus-$target/"; done
exec "$build/$target" -max_total_time="$seconds" -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 "$build/corpus-$target"
