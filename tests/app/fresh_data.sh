#!/usr/bin/env bash
# Runs a command on an empty data folder: fresh_data.sh DIR -- COMMAND...
set -eu
dir=$1
shift 2
rm -rf "$dir"
mkdir -p "$dir"
exec "$@"
