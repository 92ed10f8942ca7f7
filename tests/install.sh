#!/usr/bin/env bash
# Installs the build of the folder $1 into a new prefix, and plays the game from there.
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null
entry=$prefix/share/applications/torqlet.desktop
test -s "$prefix/share/icons/hicolor/256x256/apps/$(sed -n 's/^Icon=//p' "$entry").png"
"$prefix/bin/$(sed -n 's/^Exec=//p' "$entry")" --version

# The driver finds its content as the game does, and can tell whether a picture, sound, table or text is missing.
cp "$build/torqlet-drive" "$prefix/bin"
state=$(printf '%s\n' 'wait 5' fullest state | "$prefix/bin/torqlet-drive" | tail -n 1)
echo "$state"
[[ $state == *'"scene":"Game"'* && $state == *'"problems":[]'* ]]
