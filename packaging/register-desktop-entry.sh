#!/usr/bin/env bash
# Registers the KDL-Calculator in this folder with the current user's desktop: writes its
# desktop entry, with Exec and Path naming this folder wherever it lies now, into
# ${XDG_DATA_HOME:-~/.local/share}/applications, and copies its icons into the user's
# hicolor icon theme there. Run it again after moving the folder.
#
#   register-desktop-entry.sh            register (or update) the entry and the icons
#   register-desktop-entry.sh --remove   take the entry and the icons away again
set -euo pipefail

readonly entry_name=org.kdlcalculator.KDLCalculator.desktop
# The name earlier versions registered under; such an entry for this folder goes.
readonly old_entry_name=kdlc.desktop
readonly program_name=kdlc
readonly icon_name=kdlc
readonly me=register-desktop-entry.sh

die() {
    printf '%s: %s\n' "$me" "$*" >&2
    exit 1
}

warn() { printf '%s: warning: %s\n' "$me" "$*" >&2; }

usage() { printf 'usage: %s [--remove]\n' "$me"; }

# The folder this script lies in, with every link resolved. The "x" keeps a final line
# break of the name from being cut off, so such a name is seen and refused below.
script=$(readlink -f -- "${BASH_SOURCE[0]}" && printf x)
script=${script%$'\n'x}
folder=${script%/*}
root=${folder%/}
folder=${folder:-/}

# A line break in a folder name would end the Exec line early and start a key of its own.
case $folder in
*[[:cntrl:]]*) die "the folder's name holds a control character; rename it: $folder" ;;
esac

# The user's data folder; a relative XDG_DATA_HOME is invalid and ignored, as desktops do.
data_home=${XDG_DATA_HOME:-}
case $data_home in
/*) ;;
*) data_home=${HOME:?HOME is not set}/.local/share ;;
esac
readonly applications=$data_home/applications
readonly hicolor=$data_home/icons/hicolor

# A string value of a desktop entry: a backslash is written doubled. (The quotes below
# hold single characters, not escapes.)
# shellcheck disable=SC1003
string_value() {
    local value=$1
    printf '%s' "${value//'\'/'\\'}"
}

# One argument of Exec: quoted whole, with \ " ` $ escaped by a backslash and % doubled so
# that it is not taken for a field code; the string value's own escaping comes on top.
# shellcheck disable=SC1003
exec_argument() {
    local value=$1
    value=${value//'\'/'\\'}
    value=${value//'"'/'\"'}
    value=${value//'`'/'\`'}
    value=${value//'$'/'\$'}
    value=${value//'%'/'%%'}
    string_value "\"$value\""
}

# The shipped entry with Exec naming the program in this folder and Path this folder (the
# program's current folder does not matter to it, but a launcher then starts it there).
write_entry() {
    local line group=''
    local exec path
    exec=$(exec_argument "$root/$program_name")
    path=$(string_value "$folder")
    while IFS= read -r line || [ -n "$line" ]; do
        case $line in
        '['*']') group=$line ;;
        esac
        if [ "$group" = '[Desktop Entry]' ]; then
            case $line in
            Exec=*)
                printf 'Exec=%s\nPath=%s\n' "$exec" "$path"
                continue
                ;;
            Path=* | TryExec=*) continue ;;
            esac
        fi
        printf '%s\n' "$line"
    done <"$root/$entry_name"
}

# Calls back with each icon of this folder, as a path below icons/hicolor.
for_each_icon() {
    local icon
    for icon in "$root"/icons/hicolor/*/apps/"$icon_name".*; do
        [ -f "$icon" ] || continue
        "$1" "${icon#"$root"/icons/hicolor/}"
    done
}

copy_icon() { install -D -m 644 -- "$root/icons/hicolor/$1" "$hicolor/$1"; }

remove_icon() { rm -f -- "$hicolor/$1"; }

# Desktops read these folders directly; the caches only speed that up. An icon cache is
# refreshed only where one exists already: a new one would hide icons that other programs
# add later without refreshing it.
refresh_caches() {
    if [ -d "$applications" ] && command -v update-desktop-database >/dev/null 2>&1; then
        update-desktop-database -q "$applications" ||
            warn "update-desktop-database failed; the desktop may notice the change later"
    fi
    if [ -d "$hicolor" ]; then
        touch -- "$hicolor"
        if [ -f "$hicolor/icon-theme.cache" ] && command -v gtk-update-icon-cache >/dev/null 2>&1; then
            gtk-update-icon-cache -q -t -f "$hicolor" ||
                warn "gtk-update-icon-cache failed; the desktop may show the icon later"
        fi
    fi
}

register() {
    [ -f "$root/$entry_name" ] || die "no $entry_name in $folder"
    [ -x "$root/$program_name" ] || die "no program $program_name in $folder"
    if [ ! -w "$folder" ]; then
        warn "$folder is not writable by you; the program keeps its settings file" \
            "kdlc.ini beside itself and cannot save them there"
    fi

    mkdir -p -- "$applications"
    # Written beside its final place and moved there, so a desktop never reads half a file.
    temporary=$(mktemp -- "$applications/.$entry_name.XXXXXX")
    trap 'rm -f -- "$temporary"' EXIT
    write_entry >"$temporary"
    chmod 644 -- "$temporary"
    mv -f -- "$temporary" "$applications/$entry_name"
    trap - EXIT
    remove_old_entry

    for_each_icon copy_icon
    refresh_caches
    printf 'Registered %s in %s\n' "$folder" "$applications/$entry_name"
}

# An entry of the old name that named this folder, which would show the program twice.
remove_old_entry() {
    local old=$applications/$old_entry_name
    if [ -f "$old" ] && grep -qxF -- "Path=$(string_value "$folder")" "$old"; then
        rm -f -- "$old"
    fi
}

unregister() {
    remove_old_entry
    rm -f -- "$applications/$entry_name"
    for_each_icon remove_icon
    refresh_caches
    printf 'Removed %s and its icons\n' "$applications/$entry_name"
}

case $# in
0) register ;;
1)
    case $1 in
    --remove) unregister ;;
    -h | --help) usage ;;
    *)
        usage >&2
        exit 2
        ;;
    esac
    ;;
*)
    usage >&2
    exit 2
    ;;
esac
