#!/usr/bin/env bash
# Fuzzes the server's request decoder under the sanitizers. Needs the Debian packages clang and libclang-rt-dev.
# Usage: tools/fuzz-server.sh [SECONDS]. The corpus, and any input that fails, are kept in build-fuzz/.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset fuzz
cmake --build build-fuzz --target fuzz-server
mkdir -p build-fuzz/corpus
split --lines=1 tests/server/fuzz/seeds.txt build-fuzz/corpus/seed-
cd build-fuzz
./fuzz-server -max_total_time="${1:-60}" -print_final_stats=1 corpus
