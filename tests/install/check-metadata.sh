#!/usr/bin/env bash
# The files desktops and package tools read, as the build made them, through their own
# validators: the desktop entry (desktop-file-validate: no error, warning or hint), the
# AppStream file alone and beside the entry (appstreamcli --strict: nothing above pedantic),
# and each manual page (man --warnings: groff says nothing).
#
#   check-metadata.sh ENTRY.desktop METAINFO.xml PAGE.1.gz...
#
# Exits 77 (skipped) when a tool is missing; scripts/test.sh installs them.
set -euo pipefail

[ $# -ge 3 ] || { echo "usage: check-metadata.sh ENTRY.desktop METAINFO.xml PAGE..." >&2; exit 2; }
entry=$1
metainfo=$2
shift 2

# shellcheck source=tests/support/checks.sh
source "$(dirname "$0")/../support/checks.sh"
need_tools desktop-file-validate appstreamcli man groff

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A validator passes when it exits with 0 and, where said so, prints nothing.
if ! desktop-file-validate "$entry" >"$work/desktop.log" 2>&1 || [ -s "$work/desktop.log" ]; then
    fail "desktop-file-validate $entry: $(cat "$work/desktop.log")"
fi

appstreamcli validate --no-net --strict "$metainfo" >"$work/metainfo.log" 2>&1 ||
    fail "appstreamcli validate $metainfo: $(cat "$work/metainfo.log")"

# Installed side by side, the AppStream file's launchable must name the entry.
tree=$work/tree/usr/share
mkdir -p "$tree/applications" "$tree/metainfo"
cp -- "$entry" "$tree/applications/"
cp -- "$metainfo" "$tree/metainfo/"
appstreamcli validate-tree --no-net --strict "$work/tree" >"$work/tree.log" 2>&1 ||
    fail "appstreamcli validate-tree: $(cat "$work/tree.log")"

# man formats each page with groff's warnings on; anything on standard error is one.
for page in "$@"; do
    if ! LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" >"$work/page.txt" 2>"$work/man.log" ||
        [ -s "$work/man.log" ]; then
        fail "man --warnings $page: $(cat "$work/man.log")"
    fi
    [ -s "$work/page.txt" ] || fail "man shows nothing of $page"
done

[ "$failures" -eq 0 ] || exit 1
echo "desktop entry, AppStream file and $# manual pages pass their validators"
