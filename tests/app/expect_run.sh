#!/usr/bin/env bash
# Runs the game headless and checks its exit status and what it printed.
#   expect_run.sh STATUS PATTERN -- berrycafe args...
# PATTERN is an extended regular expression that standard output or error must match ("" for none);
# "!PATTERN" means it must not match.
set -u
want=$1 pattern=$2
shift 3
out=$("$@" 2>&1)
got=$?
echo "$out"
if [ "$got" -ne "$want" ]; then
  echo "expected exit status $want, got $got"
  exit 1
fi
if [ "${pattern:0:1}" = "!" ]; then
  if grep -Eq -- "${pattern:1}" <<<"$out"; then
    echo "expected no output matching: ${pattern:1}"
    exit 1
  fi
elif [ -n "$pattern" ] && ! grep -Eq -- "$pattern" <<<"$out"; then
  echo "expected output matching: $pattern"
  exit 1
fi
exit 0
