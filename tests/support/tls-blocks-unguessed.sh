#!/usr/bin/env bash
# Draws a frame through the OpenGL driver under AddressSanitizer and fails if the sanitizer guessed at the bounds of a
# thread-local block: a wrong guess is what crashed LeakSanitizer's tracer at the end of a run, now and then.
set -euo pipefail
drive=$1
output=$(mktemp)
trap 'rm -f "$output"' EXIT
printf 'garage\nshot %s.png\nwait 1\n' "$output" | ASAN_OPTIONS=verbosity=2 "$drive" >"$output" 2>&1
rm -f "$output.png"
if grep -a '__tls_get_addr: .*\(guess\|suspected\)' "$output"; then
  echo "the sanitizer guessed at a thread-local block's bounds"
  exit 1
fi
echo "no thread-local block was guessed at"
