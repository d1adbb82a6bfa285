#!/usr/bin/env bash
# Takes the README's pictures in one run: docs/screenshot.png (the Calculator page after an
# example tankful), docs/log-page.png (the Log page with a few months of fill-ups and their
# totals), docs/log-window.png (the log window's table and chart of the same fill-ups), and
# the entry, the statistics and the chart in English, German and French (docs/pictures/).
# Builds the Release program and installs it into a temporary folder, so that the settings file
# and the fuel log it writes beside itself are scratch ones, never the user's. Runs it on a
# virtual screen under a small window manager and drives it as a user would: types the example
# tankful and presses Calculate, opens the log and imports a few months of earlier fill-ups
# with "Import CSV…", records the example tankful on the Log page, captures each window with its
# frame, and closes the program with its Close button.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=scripts/lib/virtual-screen.sh
source scripts/lib/virtual-screen.sh

# fonts-urw-base35: a scalable font for the window manager's title bars.
scripts/install-deps.sh xvfb imagemagick xdotool twm x11-utils fonts-urw-base35
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DKDL_TESTS=OFF >/dev/null
cmake --build build/release --parallel "$(nproc)"

readonly calculator_png=docs/screenshot.png log_page_png=docs/log-page.png
readonly log_window_png=docs/log-window.png
readonly caption=Kordalu log_caption='Fuel log: My vehicle' import_caption='Import fill-ups'
readonly preview_caption='Import fill-ups from fill-ups.csv'

work=$(mktemp -d)
program=''
cleanup() {
    local pid
    for pid in $program "${virtual_screen_pids[@]}"; do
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


# Eleven fill-ups over the four and a half months before today, two of them only topped up,
# as the CSV file a user would import: days before today, odometer readings, fuel, price per
# unit, partial, note; the total is the fuel times the price.
write_earlier_fill_ups() {
    local ago begin end fuel price partial note
    echo "date,begin_odometer,end_odometer,fuel,price_per_unit,total,partial,note"
    while read -r ago begin end fuel price partial note; do
        printf '%s,%s,%s,%s,%s,%s,%s,%s\n' "$(date -d "-$ago days" +%F)" "$begin" "$end" \
            "$fuel" "$price" "$(awk -v f="$fuel" -v p="$price" 'BEGIN { printf "%.2f", f * p }')" \
            "$partial" "$note"
    done <<'EOF'
137 48210 48612 24.76 1.760 no
127 48612 49053 27.47 1.740 no
115 49053 49588 32.69 1.790 no
102 49588 49798 15.37 1.630 yes
88 49798 50293 36.83 1.680 no
74 50293 50743 33.16 1.650 no
62 50743 51274 35.79 1.750 no roof box for the holidays
47 51274 51706 34.91 1.750 no
33 51706 51904 13.62 1.680 yes
20 51904 52377 35.47 1.680 no
10 52377 52790 28.74 1.700 no
EOF
}

cmake --install build/release --prefix "$work/KDL-Calculator" >/dev/null
write_earlier_fill_ups >"$work/fill-ups.csv"
mkdir -m 700 -- "$work/home" "$work/runtime"

# The main window at the settings' default place, the top left corner; plain border and title
# bar, without the focus stipple.
start_virtual_screen "$work" 1440x900x24 NoHighlight NoTitleHighlight \
    'TitleFont "-adobe-helvetica-bold-r-normal--14-*-*-*-*-*-iso8859-1"' || die "no virtual screen"

# The C locale reads the example's decimal point whatever the user's own settings are. A home
# folder of its own keeps the file dialog's history out of the user's; Qt's own file dialog
# rather than a desktop's, which could open on the user's screen. The time limit ends the
# program should the Close button miss.
(cd "$work" && HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORMTHEME=generic \
    LC_ALL=C.UTF-8 exec env -u XDG_CONFIG_HOME -u XDG_CACHE_HOME -u XDG_DATA_HOME \
    timeout 120 "$work/KDL-Calculator/kdlc") >"$work/kdlc.log" 2>&1 &
program=$!

# The program's visible windows with this title, one a line.
windows_named() {
    xdotool search --onlyvisible --name "^$1\$" 2>/dev/null || true
}

# Sets `window` to the window with this title and `frame` to the frame the window manager has
# put around it.
find_window() {
    window=$(windows_named "$1" | head -n 1) &&
        [ -n "$window" ] &&
        frame=$(xwininfo -id "$window" -tree | awk '/Parent window id/ { print $4 }') &&
        [ "$frame" != "$(xwininfo -root | awk '/Window id/ { print $4 }')" ]
}

count_windows_named() {
    [ "$(windows_named "$1" | wc -l)" -eq "$2" ]
}

# Sets `x`, `y`, `width` and `height` to the outer bounds of a frame: its place includes its
# border, its size does not.
frame_bounds() {
    local geometry border
    geometry=$(xwininfo -id "$1")
    x=$(awk '/Absolute upper-left X/ { print $4 }' <<<"$geometry")
    y=$(awk '/Absolute upper-left Y/ { print $4 }' <<<"$geometry")
    border=$(awk '/Border width/ { print $3 }' <<<"$geometry")
    width=$(($(awk '/Width/ { print $2 }' <<<"$geometry") + 2 * border))
    height=$(($(awk '/Height/ { print $2 }' <<<"$geometry") + 2 * border))
}

# Captures a frame and what it holds into a PNG file.
capture() {
    local x y width height
    frame_bounds "$1"
    import -window root "$work/screen.png"
    mkdir -p -- "$(dirname "$2")"
    # No metadata (such as the time), so an unchanged window gives an unchanged file.
    convert "$work/screen.png" -crop "${width}x${height}+${x}+${y}" +repage -strip \
        -define png:compression-level=9 "$work/window.png"
    mv -f -- "$work/window.png" "$2"
    echo "Wrote $2 (${width}x${height})"
}

wait_for find_window "$caption" || die "no window \"$caption\" appeared: $(cat "$work/kdlc.log")"
main_window=$window main_frame=$frame
sleep 0.5

# Centres of the controls in the window's client area: their places in the page's group box
# (edits 121x21 at x 32, rows 40 apart from y 32; buttons 161x41 at y 224, x 16 and 192) plus
# where the page control puts its page, 2 right and 25 down. The Log page's "Record this
# tankful" and "Open the log" lie where the Calculator page's Calculate and Close do.
click() { xdotool mousemove --window "$main_window" "$1" "$2" click 1; }
readonly edit_x=94 left_button_x=98 right_button_x=274 buttons_y=269
# Rests the pointer on an empty spot, so no button is drawn hovered and the window keeps focus.
rest_pointer() {
    xdotool mousemove --window "$main_window" 190 240
    sleep 0.5
}
# The page control's pages go round: Calculator, How to calculate, Settings, Log.
next_page() {
    local _
    for _ in $(seq "$1"); do
        xdotool key ctrl+Tab
    done
    sleep 0.3
}

# The example tankful goes on from where the imported fill-ups end.
for input in "67 52790" "107 53236.5" "147 31.5" "187 1.69"; do
    read -r y text <<<"$input"
    click "$edit_x" "$y"
    xdotool type --delay 30 "$text"
done
click "$left_button_x" "$buttons_y"
rest_pointer
capture "$main_frame" "$calculator_png"

next_page 3
click "$right_button_x" "$buttons_y"
wait_for find_window "$log_caption" || die "the log window did not open: $(cat "$work/kdlc.log")"
log_window=$window log_frame=$frame
# Beside the main window, frame tops level: the window manager puts a client where it asks to
# be and its frame around it, as it did for the main window.
frame_bounds "$main_frame"
main_client=$(xwininfo -id "$main_window")
xdotool windowmove "$log_window" \
    $(($(awk '/Absolute upper-left X/ { print $4 }' <<<"$main_client") + width + 8)) \
    "$(awk '/Absolute upper-left Y/ { print $4 }' <<<"$main_client")"
sleep 0.3

# The keyboard goes to the window under the pointer.
xdotool mousemove --window "$log_window" 490 20
xdotool key alt+i
wait_for count_windows_named "$import_caption" 1 || die "no file dialog: $(cat "$work/kdlc.log")"
sleep 0.3
xdotool type --delay 10 "$work/fill-ups.csv"
xdotool key Return
# The preview shows what would be added; its default button adds it.
wait_for count_windows_named "$preview_caption" 1 || die "no import preview: $(cat "$work/kdlc.log")"
sleep 0.3
xdotool key Return
# The window tells how many fill-ups it added, in a message box of the same title.
wait_for count_windows_named "$log_caption" 2 || die "the import said nothing"
sleep 0.3
xdotool key Return
wait_for count_windows_named "$log_caption" 1 || die "the import's message stayed open"

rest_pointer
click "$left_button_x" "$buttons_y"
rest_pointer
capture "$main_frame" "$log_page_png"
capture "$log_frame" "$log_window_png"

next_page 1
click "$right_button_x" "$buttons_y"
status=0
wait "$program" || status=$?
program=''
[ "$status" -eq 0 ] || die "the program ended with $status: $(cat "$work/kdlc.log")"

# The log's entry, its statistics and its chart in each shipped language, drawn by the
# translators' picture tool on the same screen, each language in a locale of its own decimal
# mark: docs/pictures/<language>/.
for shot in "en English en_GB" "de German de_DE" "fr French fr_FR"; do
    read -r code language locale <<<"$shot"
    LANG=$locale.UTF-8 LC_ALL=$locale.UTF-8 QT_QPA_PLATFORM=xcb \
        build/release/src/app/kdlc-lng shots "language/$language.lng" -o "$work/shots-$code" \
        >"$work/shots-$code.log" 2>&1 || die "kdlc-lng shots: $(cat "$work/shots-$code.log")"
    mkdir -p "docs/pictures/$code"
    for picture in fill-up-entry statistics log-window; do
        cp "$work/shots-$code/$picture.png" "docs/pictures/$code/"
    done
done

