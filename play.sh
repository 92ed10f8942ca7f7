#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it with the given arguments.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)

"$root/tools/install-packages.sh"
(
  cd "$root"
  [[ -f build/build.ninja ]] || cmake --preset default
  cmake --build --preset default --target torqlet
)
exec "$root/build/torqlet" "$@"
