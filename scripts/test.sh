#!/usr/bin/env bash
# Sets up, builds and runs every test: once plainly, once under AddressSanitizer and UBSan.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
jobs=$(nproc)

run_suite() {
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja -DBERRY_WERROR=ON "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
  ctest --test-dir "$dir" --output-on-failure -j "$jobs"
}

run_suite build
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  run_suite build-asan -DBERRY_SANITIZE=ON -DBERRY_BENCH=OFF
# The optimised build compiles too (g++ warns differently at -O3); its tests are the plain ones above.
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DBERRY_WERROR=ON >/dev/null
cmake --build build-release -j "$jobs"
echo "all tests passed (plain and sanitized), and the Release build compiles"
