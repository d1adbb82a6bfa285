#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DKDL_TESTS=OFF >/dev/null
cmake --build build/release --parallel "$(nproc)"
exec build/release/src/app/kdlc
