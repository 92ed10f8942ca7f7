#!/usr/bin/env bash
# Installs what is missing, builds everything into build/ and runs every test. Arguments go to ctest.
set -euo pipefail
cd "$(dirname "$0")"

tools/install-packages.sh
cmake --preset default
cmake --build --preset default
ctest --preset default -j "$(nproc)" "$@"
