#!/usr/bin/env bash
# Sets up, builds and starts the game. Arguments go to the game (see build/bin/berrycafe --help).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
cmake -S . -B build -G Ninja >/dev/null
cmake --build build -j "$(nproc)"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [[ " $* " != *" --headless "* ]]; then
  echo "No display found. Run the game headless with a script, for example:"
  echo "  build/bin/berrycafe --headless --script tests/data/boot/boot_en.txt --lang en --data /tmp/berry-data"
  exit 0
fi
exec build/bin/berrycafe "$@"
