#!/usr/bin/env bash
# Checks the Debian package as a user meets it: lintian finds no error and no warning beyond
# the known ones; unpacked into a temporary root, the program started from there by an
# ordinary user created for the test records a tankful, changes the language and the decimals
# and quits without an error box, writing its settings and log in that user's own folders and
# nothing under the root; a portable folder run the same way still keeps its files beside
# itself.
#
#   check-package.sh <package.deb> <build folder, installed as the portable folder>
#
# Needs root (to create the user) and Xvfb, twm and xdotool; exits 77 (skipped) without them.
set -euo pipefail

readonly package=$1 build=$2

# Warnings lintian may give, each with why it stays (the README lists them too).
readonly known_warnings=(
    # The package is not uploaded to Debian, so no bug asks for it.
    initial-upload-closes-no-bugs
)

# shellcheck source=tests/support/checks.sh
source "$(dirname "$0")/../support/checks.sh"
# shellcheck source=scripts/lib/virtual-screen.sh
source "$(dirname "$0")/../../scripts/lib/virtual-screen.sh"

[ -f "$package" ] || die "no package at $package (scripts/build-deb.sh makes it)"
[ "$(id -u)" -eq 0 ] || { echo "skipped: an ordinary user can only be created by root"; exit 77; }
need_tools lintian useradd setpriv Xvfb twm xdotool xwininfo dpkg-deb

work=$(mktemp -d)
chmod 755 "$work"
user=kdlc-test-$$
cleanup() {
    local pid
    for pid in "${virtual_screen_pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    wait 2>/dev/null || true
    userdel "$user" 2>/dev/null || true
    rm -rf -- "$work"
}
trap cleanup EXIT

check_lintian() {
    local tags unknown
    tags=$(lintian --tag-display-limit 0 "$package" 2>&1 || true)
    if grep -q '^E: ' <<<"$tags"; then
        fail "lintian reports errors:"$'\n'"$(grep '^E: ' <<<"$tags")"
    fi
    unknown=$(grep '^W: ' <<<"$tags" | grep -v -F -f <(printf ': %s\n' "${known_warnings[@]}") ||
        true)
    [ -z "$unknown" ] || fail "lintian warnings not known to the README:"$'\n'"$unknown"
}

# Runs the program at `$1` as the test's user, in that user's home, in the background; sets
# `program` to its process.
start_as_user() {
    (cd "$home" && exec setpriv --reuid "$user" --regid "$user" --clear-groups \
        env -i DISPLAY="$DISPLAY" HOME="$home" LANG=C.UTF-8 QT_QPA_PLATFORMTHEME=generic \
        ASAN_OPTIONS=detect_leaks=0 \
        XDG_RUNTIME_DIR="$home/runtime" timeout 60 "$1") >"$work/kdlc.log" 2>&1 &
    program=$!
}

# The program's windows on the screen (Qt names their class after the executable).
visible_windows() {
    xdotool search --onlyvisible --class '^kdlc$' 2>/dev/null | wc -l
}

find_main_window() {
    window=$(xdotool search --onlyvisible --class '^kdlc$' 2>/dev/null | head -n 1) &&
        [ -n "$window" ]
}

# Places in the main window's client area: the page control's tabs along its top, the page's
# edits (x 94, rows 40 apart from y 67), the two buttons at its foot, the Settings page's
# language list and decimals box.
click() {
    xdotool mousemove --window "$window" "$1" "$2" click 1
    sleep 0.3
}
declare -rA place=([calculator_tab]="42 12" [settings_tab]="232 12" [log_tab]="289 12"
    [left_button]="98 269" [right_button]="274 269" [language_list]="114 67"
    [decimals_box]="66 115")
click_on() {
    local x y
    read -r x y <<<"${place[$1]}"
    click "$x" "$y"
}

# Must be alone on the screen: any other window of the program is an error box.
expect_no_error_box() {
    [ "$(visible_windows)" -eq 1 ] || fail "$1: a window besides the main one opened:"$'\n'"$(
        cat "$work/kdlc.log")"
}

use_the_program() {
    wait_for find_main_window || die "no main window: $(cat "$work/kdlc.log")"
    sleep 0.5
    local input y text
    for input in "67 52790" "107 53236.5" "147 31.5" "187 1.69"; do
        read -r y text <<<"$input"
        click 94 "$y"
        xdotool type --delay 20 "$text"
    done
    click_on left_button
    click_on log_tab
    click_on left_button
    expect_no_error_box "recording a tankful"
    click_on settings_tab
    click_on decimals_box
    xdotool key Up
    sleep 0.3
    click_on language_list
    xdotool key Down Return
    sleep 0.5
    expect_no_error_box "changing the decimals and the language"
    click_on calculator_tab
    click_on right_button
    local status=0
    wait "$program" || status=$?
    [ "$status" -eq 0 ] || fail "the program ended with $status: $(cat "$work/kdlc.log")"
}

# Every file and folder under `$1` with its type, size and modification time.
tree_state() {
    find "$1" -printf '%P %y %s %T@\n' | sort
}

check_system_install() {
    local root=$work/root config data before
    dpkg-deb -x "$package" "$root"
    chmod 755 "$root"
    before=$(tree_state "$root")
    start_as_user "$root/usr/bin/kdlc"
    use_the_program
    [ "$(tree_state "$root")" = "$before" ] || fail "the program wrote under its prefix:"$'\n'"$(
        diff <(echo "$before") <(tree_state "$root") || true)"
    config=$home/.config/kdlc data=$home/.local/share/kdlc
    grep -q '^Decimal=3$' "$config/kdlc.ini" 2>/dev/null ||
        fail "no Decimal=3 in $config/kdlc.ini"
    grep -q '^Language=French$' "$config/kdlc.ini" 2>/dev/null ||
        fail "no Language=French in $config/kdlc.ini"
    grep -q '^Top=' "$config/kdlc.ini" 2>/dev/null || fail "the window's place was not kept"
    [ -s "$data/kdlc.sqlite" ] || fail "no fuel log in $data"
    [ "$(stat -c %a "$data" 2>/dev/null)" = 700 ] || fail "$data is not for its owner alone"
}

check_portable_folder() {
    local folder=$work/portable
    cmake --install "$build" --prefix "$folder" >/dev/null
    chown -R "$user:" "$folder"
    rm -rf "$home/.config" "$home/.local"
    start_as_user "$folder/kdlc"
    use_the_program
    [ -s "$folder/kdlc.ini" ] && [ -s "$folder/kdlc.sqlite" ] ||
        fail "the portable folder did not keep its settings and log beside itself"
    [ ! -e "$home/.config/kdlc" ] && [ ! -e "$home/.local/share/kdlc" ] ||
        fail "the portable folder wrote into the user's folders"
}

check_lintian
home=$work/home
mkdir -p "$home/runtime"
useradd --no-create-home --home-dir "$home" --shell /usr/sbin/nologin --user-group "$user"
chown -R "$user:" "$home"
chmod 700 "$home/runtime"
start_virtual_screen "$work" 1280x800x24 || die "no virtual screen"
check_system_install
check_portable_folder

finish_checks
echo "The package and both layouts behave."
