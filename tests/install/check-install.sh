#!/usr/bin/env bash
# Installs a complete build into a temporary folder, moves that folder to a path full of
# characters that desktop entries must escape, and checks what a user gets: the files and
# nothing else, PNG icons of the right sizes, a program that starts from there, a desktop
# registration naming the new place and undone by --remove, and a tarball of the same folder.
#
#   check-install.sh <build folder> <source folder> <package name> "<icon sizes>" "<modules>"
#                    <executable>...
#
# The modules are libraries that kdlc loads from beside itself.
set -euo pipefail

readonly build=$1 source=$2 package=$3
read -r -a sizes <<<"$4"
read -r -a modules <<<"$5"
shift 5
readonly executables=("$@")

# shellcheck source=tests/support/checks.sh
source "$(dirname "$0")/../support/checks.sh"

work=$(mktemp -d)
# The read-only check below may leave a folder without write permission.
trap 'chmod -R u+w -- "$work" 2>/dev/null || true; rm -rf -- "$work"' EXIT
# The expected Exec line below is written out by hand for the part after this folder.
[[ $work =~ ^[A-Za-z0-9/._-]+$ ]] || die "temporary folder $work needs escaping itself; set TMPDIR"

# A blank, a double quote, a percent sign, a dollar sign and a backslash: each needs its own
# escaping in a desktop entry. "$HOME" is meant literally here and below.
# shellcheck disable=SC2016
readonly odd_name='Fuel "Tools" 100% $HOME \x'
readonly moved=$work/$odd_name
readonly data=$work/data

# --- installing, then moving the folder -----------------------------------------------------
cmake --install "$build" --prefix "$work/first place" >"$work/install.log" 2>&1 ||
    die "cmake --install failed: $(cat "$work/install.log")"
mv -- "$work/first place" "$moved"

# --- the folder holds exactly what a user needs ----------------------------------------------
icons=(icons/hicolor/scalable/apps/kdlc.svg)
for size in "${sizes[@]}"; do
    icons+=("icons/hicolor/${size}x${size}/apps/kdlc.png")
done
expected=("${executables[@]}" "${modules[@]}" org.kdlcalculator.KDLCalculator.desktop register-desktop-entry.sh "${icons[@]}")
for language in "$source"/language/*.lng; do
    expected+=("language/${language##*/}")
done
if ! difference=$(diff <(printf '%s\n' "${expected[@]}" | sort) \
                       <(cd "$moved" && find . \( -type f -o -type l \) -printf '%P\n' | sort)); then
    fail "installed files differ from the expected ones (< missing, > unexpected):"$'\n'"$difference"
fi

for executable in "${executables[@]}" register-desktop-entry.sh; do
    [ -x "$moved/$executable" ] || fail "$executable is not executable"
done
for executable in "${executables[@]}" "${modules[@]}"; do
    if ldd "$moved/$executable" | grep -q 'not found'; then
        fail "$executable misses libraries: $(ldd "$moved/$executable" | grep 'not found')"
    fi
    # A run path would tie the folder to where it was built or first installed.
    if command -v readelf >/dev/null && readelf -d "$moved/$executable" | grep -Eq 'RPATH|RUNPATH'; then
        fail "$executable carries a run path: $(readelf -d "$moved/$executable" | grep -E 'RPATH|RUNPATH')"
    fi
done

# --- the installed programs are hardened -----------------------------------------------------
# Position-independent, relocations resolved at start and then read-only, no executable stack,
# a stack protector. Control-flow protection is marked in a program only when every object in
# it is, the C runtime's start files included, so it is checked where those carry the mark.
# grep reads to the end here: under pipefail, grep -q leaving early would fail readelf.
runtime_has_cet=0
if readelf -nW "$(g++ -print-file-name=Scrt1.o)" 2>/dev/null | grep 'IBT, SHSTK' >/dev/null; then
    runtime_has_cet=1
fi
for executable in "${executables[@]}" "${modules[@]}"; do
    file=$moved/$executable
    readelf -hW "$file" | grep -E 'Type:[[:space:]]+DYN' >/dev/null || fail "$executable is not position-independent"
    readelf -lW "$file" | grep 'GNU_RELRO' >/dev/null || fail "$executable has no read-only relocations"
    readelf -dW "$file" | grep -E 'BIND_NOW|FLAGS.*[[:space:]]NOW' >/dev/null || fail "$executable binds lazily"
    if readelf -lW "$file" | grep 'GNU_STACK' | grep 'RWE' >/dev/null; then
        fail "$executable has an executable stack"
    fi
    readelf --dyn-syms -W "$file" | grep '__stack_chk_fail' >/dev/null || fail "$executable has no stack protector"
    if [ "$runtime_has_cet" = 1 ] && ! readelf -nW "$file" | grep 'IBT, SHSTK' >/dev/null; then
        fail "$executable lacks control-flow protection"
    fi
done
# Our own objects carry the mark whatever the runtime does.
for library in "$build"/src/*/libkdl_*.a; do
    members=$(ar t "$library" | wc -l)
    marked=$(readelf -nW "$library" | grep -c 'IBT, SHSTK' || true)
    [ "$members" = "$marked" ] || fail "${library##*/}: $marked of $members objects have control-flow protection"
done

# Every symbol a module takes from the program is there, as the program was installed.
for module in "${modules[@]}"; do
    bash "$source/cmake/check-module-symbols.sh" "$moved/$module" "$moved/kdlc" ||
        fail "$module cannot be loaded by the installed kdlc"
done

# Still running after two seconds, started from another folder: it found its libraries and got
# through start-up in the moved folder.
status=0
(cd / && QT_QPA_PLATFORM=offscreen timeout 2 "$moved/kdlc" >"$work/kdlc.log" 2>&1) || status=$?
[ "$status" -eq 124 ] || fail "kdlc ended with $status within two seconds: $(cat "$work/kdlc.log")"

# --- icons: PNG pictures of the size their folder names ---------------------------------------
for size in "${sizes[@]}"; do
    png=$moved/icons/hicolor/${size}x${size}/apps/kdlc.png
    [ -f "$png" ] || continue
    read -r -a byte < <(od -An -tu1 -w24 -N24 -v -- "$png")
    if [ "${#byte[@]}" -ne 24 ] || [ "${byte[*]:0:8}" != "137 80 78 71 13 10 26 10" ] ||
        [ "${byte[*]:12:4}" != "73 72 68 82" ]; then
        fail "$png is not a PNG picture"
        continue
    fi
    width=$(((byte[16] << 24) | (byte[17] << 16) | (byte[18] << 8) | byte[19]))
    height=$(((byte[20] << 24) | (byte[21] << 16) | (byte[22] << 8) | byte[23]))
    if [ "$width" -ne "$size" ] || [ "$height" -ne "$size" ]; then
        fail "$png is ${width}x${height}, not ${size}x${size}"
    fi
done

# --- the desktop entry as shipped ------------------------------------------------------------
entry=$moved/org.kdlcalculator.KDLCalculator.desktop
# Comments may come first; the first line of content must open the group.
[ "$(grep -v -e '^#' -e '^$' "$entry" | head -n 1)" = "[Desktop Entry]" ] ||
    fail "org.kdlcalculator.KDLCalculator.desktop does not start with its group"
for line in Type=Application Icon=kdlc; do
    grep -qxF -- "$line" "$entry" || fail "org.kdlcalculator.KDLCalculator.desktop lacks $line"
done
validate() {
    if command -v desktop-file-validate >/dev/null; then
        desktop-file-validate "$1" || fail "desktop-file-validate rejects $1"
    fi
}
validate "$entry"

# --- registering for a scratch user, run by a relative path from elsewhere --------------------
registered=$data/applications/org.kdlcalculator.KDLCalculator.desktop
(cd "$work" && XDG_DATA_HOME=$data "./$odd_name/register-desktop-entry.sh" >/dev/null) ||
    die "register-desktop-entry.sh failed"
[ -f "$registered" ] || die "no desktop entry written to $registered"
validate "$registered"
# Exec: the argument quoted, \ " $ escaped by a backslash, % doubled, then every backslash
# doubled once more as in any string value. Path is a plain string value.
# shellcheck disable=SC2016
expected_exec='Exec="'$work'/Fuel \\"Tools\\" 100%% \\$HOME \\\\x/kdlc"'
# shellcheck disable=SC2016
expected_path='Path='$work'/Fuel "Tools" 100% $HOME \\x'
[ "$(grep '^Exec=' "$registered")" = "$expected_exec" ] ||
    fail "registered $(grep '^Exec=' "$registered"), expected $expected_exec"
[ "$(grep '^Path=' "$registered")" = "$expected_path" ] ||
    fail "registered $(grep '^Path=' "$registered"), expected $expected_path"
[ "$(grep -c '^Exec=' "$registered")" -eq 1 ] || fail "the registered entry holds more than one Exec"
for icon in "${icons[@]}"; do
    cmp -s -- "$moved/$icon" "$data/$icon" || fail "$icon was not copied into the user's icons"
done

# Not root: a folder the user cannot write is registered with a warning about the settings
# file. Root may write anywhere, so there is nothing to warn about.
if [ "$(id -u)" -ne 0 ]; then
    chmod a-w -- "$moved"
    XDG_DATA_HOME=$data "$moved/register-desktop-entry.sh" >/dev/null 2>"$work/warning.log" ||
        fail "register-desktop-entry.sh failed on a read-only folder"
    grep -q 'kdlc.ini' "$work/warning.log" || fail "no warning about a read-only folder"
    chmod u+w -- "$moved"
fi

# A line break in the folder's name would let the name write keys of its own into the entry:
# such a folder is refused and the registered entry stays as it was.
injected=$work/$'bad\nExec=evil'
mkdir -- "$injected"
cp -- "$moved/register-desktop-entry.sh" "$moved/org.kdlcalculator.KDLCalculator.desktop" "$moved/kdlc" "$injected/"
before=$(cat "$registered")
if XDG_DATA_HOME=$data "$injected/register-desktop-entry.sh" >/dev/null 2>&1; then
    fail "a folder name with a line break was registered"
fi
[ "$(cat "$registered")" = "$before" ] || fail "a refused folder changed the registered entry"

# --- removing, twice: the second finds nothing and still succeeds ------------------------------
for attempt in 1 2; do
    XDG_DATA_HOME=$data "$moved/register-desktop-entry.sh" --remove >/dev/null ||
        fail "register-desktop-entry.sh --remove failed (attempt $attempt)"
done
[ ! -e "$registered" ] || fail "--remove left the desktop entry"
left=$(find "$data/icons" -name 'kdlc.*')
[ -z "$left" ] || fail "--remove left icons: $left"

# --- the tarball: one top folder holding the same files ---------------------------------------
# The project's own install script, without the build step cpack would run first: a test
# never builds, it checks what was built.
cpack --config "$build/CPackConfig.cmake" -G TGZ -B "$work/package" \
    -D CPACK_INSTALL_CMAKE_PROJECTS= -D "CPACK_INSTALL_SCRIPTS=$build/cmake_install.cmake" \
    >"$work/cpack.log" 2>&1 || die "cpack failed: $(cat "$work/cpack.log")"
tarball=$work/package/$package.tar.gz
[ -f "$tarball" ] || die "cpack made no $package.tar.gz: $(ls "$work/package")"
outside=$(tar -tzf "$tarball" | grep -v "^$package/" || true)
[ -z "$outside" ] || fail "the tarball holds entries outside $package/: $outside"
mkdir -- "$work/unpacked"
tar -xzf "$tarball" -C "$work/unpacked"
diff -r -- "$moved" "$work/unpacked/$package" >/dev/null ||
    fail "the tarball's folder differs from the installed one: $(diff -rq -- "$moved" "$work/unpacked/$package")"
for executable in "${executables[@]}" register-desktop-entry.sh; do
    [ -x "$work/unpacked/$package/$executable" ] || fail "$executable is not executable in the tarball"
done

[ "$failures" -eq 0 ] || exit 1
echo "install folder, registration and tarball as expected"
