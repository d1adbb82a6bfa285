#!/usr/bin/env bash
# Takes the README's screenshot, docs/screenshot.png: builds the Release program, installs it
# into a temporary folder (so no settings file is left in the build), runs it on a virtual
# screen under a small window manager, types an example tankful, presses Calculate, captures
# the main window with its frame and closes the program with its Close button.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh xvfb imagemagick xdotool twm x11-utils
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DKDL_TESTS=OFF >/dev/null
cmake --build build/release --parallel "$(nproc)"

readonly output=docs/screenshot.png
readonly caption=Kordalu

work=$(mktemp -d)
servers=() # the X server and the window manager
program=''
cleanup() {
    local pid
    for pid in $program "${servers[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    wait 2>/dev/null || true
    rm -rf -- "$work"
}
trap cleanup EXIT

die() {
    printf 'screenshot.sh: %s\n' "$*" >&2
    exit 1
}

# Polls a command for up to five seconds.
wait_for() {
    local _
    for _ in $(seq 50); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

cmake --install build/release --prefix "$work/KDL-Calculator" >/dev/null

# The X server picks a free display itself and tells its number through a file descriptor.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
servers+=($!)
wait_for test -s "$work/display" || die "Xvfb did not start: $(cat "$work/xvfb.log")"
DISPLAY=:$(head -n 1 "$work/display")
export DISPLAY

# Windows go where they ask to be (the settings' default is the top left corner), without a
# click to place them; plain border and title bar, without the focus stipple.
cat >"$work/twmrc" <<'EOF'
UsePPosition "on"
RandomPlacement
NoGrabServer
NoHighlight
NoTitleHighlight
EOF
twm -f "$work/twmrc" >"$work/twm.log" 2>&1 &
servers+=($!)

# The C locale reads the example's decimal point whatever the user's own settings are. The
# time limit ends the program should the Close button miss.
(cd "$work" && LC_ALL=C.UTF-8 exec timeout 60 "$work/KDL-Calculator/kdlc") >"$work/kdlc.log" 2>&1 &
program=$!

# The main window, once the window manager has put its frame around it.
find_window() {
    window=$(xdotool search --onlyvisible --name "^$caption\$" 2>/dev/null | head -n 1) &&
        [ -n "$window" ] &&
        frame=$(xwininfo -id "$window" -tree | awk '/Parent window id/ { print $4 }') &&
        [ "$frame" != "$(xwininfo -root | awk '/Window id/ { print $4 }')" ]
}
wait_for find_window || die "no window \"$caption\" appeared: $(cat "$work/kdlc.log")"
sleep 0.5

# Centres of the controls in the window's client area: their places in the form's group box
# (edits 121x21 at x 32, rows 40 apart from y 32; buttons 161x41 at y 224, x 16 and 192) plus
# where the page control puts its page, 2 right and 25 down.
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }
readonly edit_x=94 calculate_x=98 close_x=274 buttons_y=269
for input in "67 1000" "107 1345.6" "147 40" "187 1.5"; do
    read -r y text <<<"$input"
    click "$edit_x" "$y"
    xdotool type --delay 30 "$text"
done
click "$calculate_x" "$buttons_y"
# Rest the pointer on an empty spot, so no button is drawn hovered and the window keeps focus.
xdotool mousemove --window "$window" 190 200
sleep 0.5

# The frame's place includes its border, its size does not.
geometry=$(xwininfo -id "$frame")
x=$(awk '/Absolute upper-left X/ { print $4 }' <<<"$geometry")
y=$(awk '/Absolute upper-left Y/ { print $4 }' <<<"$geometry")
border=$(awk '/Border width/ { print $3 }' <<<"$geometry")
width=$(($(awk '/Width/ { print $2 }' <<<"$geometry") + 2 * border))
height=$(($(awk '/Height/ { print $2 }' <<<"$geometry") + 2 * border))
import -window root "$work/screen.png"
mkdir -p -- "$(dirname "$output")"
# No metadata (such as the time), so an unchanged window gives an unchanged file.
convert "$work/screen.png" -crop "${width}x${height}+${x}+${y}" +repage -strip "$work/window.png"
mv -f -- "$work/window.png" "$output"

click "$close_x" "$buttons_y"
status=0
wait "$program" || status=$?
program=''
[ "$status" -eq 0 ] || die "the program ended with $status: $(cat "$work/kdlc.log")"
echo "Wrote $output (${width}x${height})"
