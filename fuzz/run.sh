#!/bin/sh
# Builds fuzz targets with clang and libFuzzer and runs them for a number of seconds each.
#   fuzz/run.sh fuzz_ini_text 60             one target
#   fuzz/run.sh all 600                      every target in turn
#   fuzz/run.sh fuzz_lng_tool 60 -jobs=1     further arguments go to libFuzzer
# Targets:
#   fuzz_language_store         language file store: write-back, index lookups
#   fuzz_decode_quoted_literal  quoted-literal values of language files
#   fuzz_split_comma_list       comma-list values (string lists)
#   fuzz_ini_text               settings file reader and writer (TIniFile's text functions)
#   fuzz_parse_number           ParseNumber against strtold
#   fuzz_parse_integer          ParseInteger against strtoll and strtoull
#   fuzz_translate_form         property paths and the translation walk on the main form
#   fuzz_lng_tool               kdlc-lng check, stats and update
#   fuzz_resource_strings       FindResourceString, resource-string loads and Format
#   fuzz_fuel_log_csv           the fuel log's CSV reader and writer
#   fuzz_po_reader              the PO reader: refusals, write-back with the PO writer
#   fuzz_xliff_reader           the XLIFF reader: refusals, no outside entities, write-back
#   fuzz_lng_import             kdlc-lng import and import --into, checked by export
#   fuzz_fuel_log_open          the fuel log opened from any SQLite file
#   fuzz_command_lines          the command lines of kdlc (read only) and kdlc-lng
#   fuzz_window_placement       the window's place from the settings file on any screens
# The build folder is build/fuzz (KDL_FUZZ_BUILD overrides it; KDL_FUZZ_CXX the compiler).
# Each target starts from its checked-in corpus fuzz/corpus/<target> and grows a working
# corpus in <build>/corpus/<target>; a failing input is saved there as crash-* (or leak-*,
# timeout-*, oom-*). A target's output goes to <build>/logs/<target>.log; the last lines of
# each run (executions, coverage, findings) are printed at the end.
set -eu
targets="fuzz_language_store fuzz_decode_quoted_literal fuzz_split_comma_list fuzz_ini_text
fuzz_parse_number fuzz_parse_integer fuzz_translate_form fuzz_lng_tool fuzz_resource_strings
fuzz_fuel_log_csv fuzz_po_reader fuzz_xliff_reader fuzz_lng_import fuzz_fuel_log_open
fuzz_command_lines fuzz_window_placement"
if [ $# -lt 2 ]; then
    echo "usage: $0 TARGET|all SECONDS [LIBFUZZER-OPTION...]" >&2
    exit 2
fi
which=$1
seconds=$2
shift 2
here=$(cd "$(dirname "$0")" && pwd)
build=${KDL_FUZZ_BUILD:-$(dirname "$here")/build/fuzz}
compiler=${KDL_FUZZ_CXX:-clang++-14}
[ "$which" = all ] && selected=$targets || selected=$which

cmake -S "$here" -B "$build" -DCMAKE_CXX_COMPILER="$compiler" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
for target in $selected; do
    cmake --build "$build" --parallel 2 --target "$target"
done

# Runs one target; its exit status is libFuzzer's (0: nothing found).
run_target() {
    target=$1
    shift
    corpus=$build/corpus/$target
    dict=$here/$target.dict
    [ -f "$dict" ] || dict=$here/lng.dict
    mkdir -p "$corpus" "$build/logs"
    (cd "$corpus" && "$build/$target" -max_total_time="$seconds" -max_len=4096 -timeout=120 \
        -print_final_stats=1 -dict="$dict" -artifact_prefix="$corpus/" "$@" \
        "$corpus" "$here/corpus/$target") >"$build/logs/$target.log" 2>&1
}

# Leaks of system libraries are not findings (lsan.supp).
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$here/lsan.supp:print_suppressions=0}"

failed=0
for target in $selected; do
    echo "== $target ($seconds s)"
    if run_target "$target" "$@"; then status=ok; else status=FAILED; failed=1; fi
    log=$build/logs/$target.log
    grep -E '^(#[0-9]+[[:space:]]+DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)|check failed' \
        "$log" || true
    echo "   $status, log: $log"
done
exit $failed
