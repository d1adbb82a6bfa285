#!/usr/bin/env bash
# Installs what the benchmarks need and only that, builds the Release program and the
# benchmarks in build/bench, installs the program into build/bench/installed and runs the
# benchmarks, the whole-process ones on an Xvfb display of their own. Prints everything and
# keeps a copy in build/bench/results.txt.
#
#   bench/run.sh [store] [strings] [translation] [startup] [large-file] [lng-check] [fuel-log]
#                [history-import] [log-window]
#
# With no name it runs them all. STARTS (default 20) sets how many times each program starts
# in the start-up benchmark, LARGE_STARTS (default 3) and LARGE_MB (default "20 200") the
# large language file's, CHECK_RUNS (default 1) how often each file is checked. The fuel
# log's jobs (the Log page, recording a tankful, the export, the import) run LOG_RUNS times
# (default 20), the import LOG_IMPORT_RUNS times (default 3), on logs of LOG_SIZES fill-ups
# (default "1000 100000 1000000"). The log window and the main window's Log page start
# LOG_WINDOW_STARTS times (default 10) on logs of LOG_WINDOW_SIZES (default the same three).
# A quick run stays small, e.g. LOG_SIZES="1000 10000" LOG_WINDOW_SIZES="1000 10000".
set -euo pipefail
cd "$(dirname "$0")/.."

# The peers the benchmarks compare with (GLib's GKeyFile, inih, the sqlite3 shell), the
# virtual X server and the X libraries the windows are watched and driven through. The program
# itself needs none of them.
scripts/install-deps.sh libglib2.0-dev libinih-dev sqlite3 xvfb libxcb1-dev libxcb-damage0-dev \
    libxcb-xtest0-dev

build=build/bench
cmake -S . -B "$build" -DKDL_BENCH=ON -DCMAKE_BUILD_TYPE=Release -DKDL_TESTS=OFF >/dev/null
cmake --build "$build" --parallel 2
rm -rf "$build/installed"
cmake --install "$build" --prefix "$build/installed" >/dev/null

selected=("$@")
[ ${#selected[@]} -eq 0 ] &&
    selected=(store strings translation startup large-file lng-check fuel-log history-import
              log-window)

xvfb_pid=
runtime_dir=
clean_up() {
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    [ -n "$runtime_dir" ] && rm -rf "$runtime_dir"
    return 0
}
trap clean_up EXIT
# Qt wants a private runtime folder and warns at every start of a program without one.
runtime_dir=$(mktemp -d)
export XDG_RUNTIME_DIR=$runtime_dir

# An X display of our own, so no desktop, window manager or compositor takes part.
start_xvfb() {
    [ -n "$xvfb_pid" ] && return
    local display_file
    display_file=$(mktemp)
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$display_file" 2>/dev/null &
    xvfb_pid=$!
    for _ in $(seq 100); do
        [ -s "$display_file" ] && break
        sleep 0.1
    done
    export DISPLAY=":$(cat "$display_file")"
    rm -f "$display_file"
}

run() {
    local name=$1
    case "$name" in
    store) "$build/bench/bench_language_store" --benchmark_counters_tabular=true ;;
    strings) "$build/bench/bench_resource_strings" --benchmark_counters_tabular=true ;;
    translation) "$build/bench/bench_translation" --benchmark_counters_tabular=true ;;
    startup)
        start_xvfb
        "$build/bench/bench_startup_process" "$build/installed" \
            "$build/bench/bench_empty_window" "${STARTS:-20}"
        ;;
    large-file)
        start_xvfb
        # shellcheck disable=SC2086 # the sizes are separate arguments
        "$build/bench/bench_large_language_file" "$build/installed" \
            "$build/bench/bench_gkeyfile_load" "${LARGE_STARTS:-3}" ${LARGE_MB:-20 200}
        ;;
    lng-check)
        "$build/bench/bench_lng_check" "$build/installed" "$build/bench/bench_store_load" \
            "${CHECK_RUNS:-1}"
        ;;
    fuel-log)
        # shellcheck disable=SC2086 # the sizes are separate arguments
        "$build/bench/bench_fuel_log" "$build/bench/bench_fuellog_job" "$build/installed" \
            "$(command -v sqlite3)" "${LOG_RUNS:-20}" "${LOG_IMPORT_RUNS:-3}" \
            ${LOG_SIZES:-1000 100000 1000000}
        ;;
    history-import)
        # shellcheck disable=SC2086 # the sizes are separate arguments
        "$build/bench/bench_history_import" "$build/installed" "$(command -v sqlite3)" \
            "${IMPORT_RUNS:-3}" "${IMPORT_ROWS:-100000}" ${IMPORT_LOG_SIZES:-0 100000}
        ;;
    log-window)
        start_xvfb
        # shellcheck disable=SC2086 # the sizes are separate arguments
        "$build/bench/bench_log_window" "$build/bench/bench_log_window_open" "$build/installed" \
            "$(command -v sqlite3)" "${LOG_WINDOW_STARTS:-10}" \
            ${LOG_WINDOW_SIZES:-1000 100000 1000000}
        ;;
    *)
        echo "unknown benchmark: $name" >&2
        return 2
        ;;
    esac
}

exec > >(tee "$build/results.txt") 2>&1
echo "Run of $(date -u '+%Y-%m-%d %H:%M UTC') at $(git rev-parse --short HEAD), $(nproc) cores"
echo "Load before: $(cut -d' ' -f1-3 /proc/loadavg)"
for name in "${selected[@]}"; do
    echo
    echo "== $name"
    run "$name"
done
echo
echo "Load after: $(cut -d' ' -f1-3 /proc/loadavg)"
