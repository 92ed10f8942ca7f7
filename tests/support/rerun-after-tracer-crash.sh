#!/usr/bin/env bash
# Runs a command, and once more when it failed only because LeakSanitizer's own tracer crashed as the program ended.
# Now and then the tracer reads a thread-local block of a library that has been unloaded, and stops the program before
# it has checked anything. Every other failure, a leak report among them, stands as it is.
set -u
output=$(mktemp)
trap 'rm -f "$output"' EXIT
"$@" >"$output" 2>&1
status=$?
cat "$output"
if ((status != 0)) && grep -q '^Tracer caught signal' "$output" && ! grep -q 'ERROR: LeakSanitizer: detected' "$output"; then
  echo "LeakSanitizer's tracer crashed as the program ended; running it once more"
  "$@"
  status=$?
fi
exit "$status"
