# shellcheck shell=bash
# Sourced by the test scripts: how a check reports, and skips a run that lacks a tool.
#
#   fail MESSAGE        counts a failure and goes on (end with: finish_checks)
#   die MESSAGE         a failure after which nothing can be checked: ends at once
#   need_tools TOOL...  ends with 77 (ctest's skipped) naming the first tool not installed
#   finish_checks       exits 1 when anything failed

failures=0
fail() {
    printf 'FAIL: %s\n' "$*" >&2
    failures=$((failures + 1))
}
die() {
    printf 'FAIL: %s\n' "$*" >&2
    exit 1
}
need_tools() {
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
    done
}
finish_checks() {
    [ "$failures" -eq 0 ] || exit 1
}
