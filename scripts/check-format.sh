#!/usr/bin/env bash
# Fails, naming each file and line, where a C++ source differs from what clang-format makes of
# it with the repository's .clang-format. Fix with: clang-format -i FILE...
set -euo pipefail
cd "$(dirname "$0")/.."

find src tests bench fuzz packaging \( -name '*.cpp' -o -name '*.h' \) -print0 |
    xargs -0 clang-format --dry-run --Werror
