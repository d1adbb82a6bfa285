#!/bin/sh
# Builds one fuzz target with clang and libFuzzer and runs it for a number of seconds.
#   fuzz/run.sh fuzz_language_store 60
# Targets: fuzz_language_store, fuzz_decode_quoted_literal, fuzz_split_comma_list.
# The build folder is build/fuzz (KDL_FUZZ_BUILD overrides it); the growing corpus stays in
# its corpus/<target> folder, seeded from fuzz/corpus/<target>; a failing input is saved there
# as crash-*.
set -eu
if [ $# -ne 2 ]; then
    echo "usage: $0 TARGET SECONDS" >&2
    exit 2
fi
target=$1
seconds=$2
here=$(cd "$(dirname "$0")" && pwd)
build=${KDL_FUZZ_BUILD:-$here/../build/fuzz}
compiler=${KDL_FUZZ_CXX:-clang++-14}

cmake -S "$here" -B "$build" -DCMAKE_CXX_COMPILER="$compiler" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --parallel 2 --target "$target"

corpus=$build/corpus/$target
mkdir -p "$corpus"
cd "$corpus"
exec "$build/$target" -max_total_time="$seconds" -max_len=4096 -dict="$here/lng.dict" \
    -artifact_prefix="$corpus/" "$corpus" "$here/corpus/$target"
