#!/usr/bin/env bash
# The exchange files of kdlc-lng against the tools translators really use, for every language
# file given: GNU gettext must accept each PO file and count what "kdlc-lng stats" counts,
# msgmerge must keep the translations over a new template, translate-toolkit's pofilter must
# find no placeholder or accelerator error, xmllint must accept both XLIFF versions, and a
# file those tools rewrote (msgmerge, xliff2po, po2xliff) must import back to the same texts
# with a clean check. A file holding what the exchange formats cannot carry as written must
# still export to a file that msgfmt -c and import accept.
#
#   exchange_tools.sh KDLC_LNG LANGUAGE.lng...
#
# Exits 77 (skipped) when a tool is missing; scripts/test.sh installs them.
set -euo pipefail

tool=$1
shift
# shellcheck source=tests/support/checks.sh
source "$(dirname "$0")/../support/checks.sh"
need_tools msgfmt msgmerge pofilter po2xliff xliff2po xmllint

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The translators' tools in one locale whatever the machine's: their messages (msgfmt's
# "N translated messages") are read here in English. kdlc-lng runs in the caller's locale.
tools() {
    env -u LANGUAGE LC_ALL=C.UTF-8 "$@"
}

# The entries of a PO file without its header, which names the file and its date.
entries() {
    sed '1,/^$/d' "$1"
}

# Imports $2 into $1/$3.lng and exports that again as $1/$3.po, whose entries must be those of
# the PO file $4.
imports_back_to() {
    local dir=$1 source=$2 name=$3 expected=$4
    mkdir -p "$dir"
    (cd "$dir" && "$tool" import "$source" -o "$name.lng" >/dev/null &&
        "$tool" check "$name.lng" >/dev/null && "$tool" export "$name.lng" -o "$name.po" \
        >/dev/null) || return 1
    diff <(entries "$expected") <(entries "$dir/$name.po") >/dev/null
}

"$tool" export --template -o "$work/template.pot" >/dev/null
tools msgfmt --check -o /dev/null "$work/template.pot" 2>"$work/msgfmt.log" ||
    fail "msgfmt rejects the template: $(cat "$work/msgfmt.log")"

# A line break at the end, a NUL and a message's lone "%" are what check reports and export
# keeps out of reach of the tools (fuzzy, or left out); placeholders in a text that is no
# message are shown as written, so all three take them.
faults="$work/faults"
mkdir -p "$faults"
"$tool" template | sed -e "s/^closebtn.Caption=.*/closebtn.Caption='Close'#10/" \
    -e "s/^calcbtn.Caption=.*/calcbtn.Caption='Calc'#0'ulate'/" \
    -e "s/^recordhint.Caption=.*/recordhint.Caption='%s then %d'/" \
    -e "s/^65439_PropertyElement=.*/65439_PropertyElement='50 % of %s'/" >"$faults/Faults.lng"
reported=$("$tool" check "$faults/Faults.lng" | grep -c ':[0-9]*: ' || true)
[ "$reported" = 3 ] || fail "check reports $reported faults of 3 in Faults.lng"
"$tool" export "$faults/Faults.lng" -o "$faults/Faults.po" >/dev/null
tools msgfmt --check -o /dev/null "$faults/Faults.po" 2>"$faults/msgfmt.log" ||
    fail "msgfmt rejects what export made of faults: $(cat "$faults/msgfmt.log")"
(cd "$faults" && "$tool" import Faults.po -o Back.lng >/dev/null && "$tool" check Back.lng \
    >/dev/null && grep -q "^recordhint.Caption='%s then %d'$" Back.lng) ||
    fail "import refuses what export made of faults, or loses the text shown as written"

for language_file in "$@"; do
    name=$(basename "$language_file" .lng)
    dir="$work/$name"
    mkdir -p "$dir"
    po="$dir/$name.po"
    "$tool" export "$language_file" -o "$po" >/dev/null

    # gettext accepts it and counts what stats counts.
    if ! tools msgfmt --check --statistics -o /dev/null "$po" 2>"$dir/msgfmt.log"; then
        fail "$name: msgfmt rejects the PO file: $(cat "$dir/msgfmt.log")"
        continue
    fi
    # A language missing from kdlc-lng's table of codes has an empty Language field, which
    # msgfmt mentions; any other warning is a fault of the file.
    grep "warning" "$dir/msgfmt.log" | grep -qv "header field 'Language'" &&
        fail "$name: msgfmt warns: $(cat "$dir/msgfmt.log")"
    read -r translated total < <("$tool" stats "$language_file" 2>/dev/null |
        sed -n 's/^Total: \([0-9]*\) of \([0-9]*\) texts.*/\1 \2/p')
    counted=$(grep -o '[0-9]* translated message' "$dir/msgfmt.log" | grep -o '^[0-9]*' || echo 0)
    # A translation whose English changed since it was made goes out fuzzy; stats counts it.
    fuzzy=$(grep -o '[0-9]* fuzzy translation' "$dir/msgfmt.log" | grep -o '^[0-9]*' || echo 0)
    missing=$(grep -o '[0-9]* untranslated message' "$dir/msgfmt.log" | grep -o '^[0-9]*' || echo 0)
    [ $((counted + fuzzy)) = "$translated" ] && [ $((counted + fuzzy + missing)) = "$total" ] ||
        fail "$name: msgfmt counts $counted and $fuzzy fuzzy of" \
            "$((counted + fuzzy + missing)), stats $translated of $total"

    # pofilter finds no placeholder or accelerator ("&") error.
    if [ "$name" != English ]; then
        tools pofilter --progress=none --kde -t printf -t accelerators "$po" "$dir/filtered.po"
        if [ -f "$dir/filtered.po" ] && grep -q '(pofilter)' "$dir/filtered.po"; then
            fail "$name: pofilter: $(grep '(pofilter)' "$dir/filtered.po")"
        fi
    fi

    # Round trip: import, check clean, export again: the same entries.
    imports_back_to "$dir/back" "$po" "$name" "$po" ||
        fail "$name: language file -> PO -> language file changes texts or checks unclean"

    # Merging a file's own export into it changes no byte.
    cp "$language_file" "$dir/merged-into.lng"
    (cd "$dir" && "$tool" import "$po" --into merged-into.lng >/dev/null) &&
        cmp -s "$language_file" "$dir/merged-into.lng" ||
        fail "$name: merging its own PO file into the language file changes it"

    # XLIFF: well-formed in both versions, and back to the same texts, directly and through
    # translate-toolkit's converters in both directions.
    for version in 1.2 2.0; do
        xliff="$dir/$name-$version.xlf"
        "$tool" export "$language_file" --xliff-version "$version" -o "$xliff" >/dev/null
        tools xmllint --noout "$xliff" || fail "$name: xmllint rejects XLIFF $version"
        imports_back_to "$dir/xliff-$version" "$xliff" "$name" "$po" ||
            fail "$name: language file -> XLIFF $version -> language file changes texts"
    done
    tools xliff2po --progress=none "$dir/$name-1.2.xlf" "$dir/converted.po"
    imports_back_to "$dir/xliff2po" "$dir/converted.po" "$name" "$po" ||
        fail "$name: the PO file xliff2po wrote imports to other texts"
    tools po2xliff --progress=none "$po" "$dir/converted.xlf"
    imports_back_to "$dir/po2xliff" "$dir/converted.xlf" "$name" "$po" ||
        fail "$name: the XLIFF file po2xliff wrote imports to other texts"

    # msgmerge with the template keeps every translation, and what it rewrote (wrapped at
    # its own width) imports back to the same texts.
    tools msgmerge --quiet "$po" "$work/template.pot" -o "$dir/merged.po"
    merged=$(tools msgfmt --statistics -o /dev/null "$dir/merged.po" 2>&1 |
        grep -o '^[0-9]* translated' | grep -o '^[0-9]*' || echo 0)
    [ "$merged" = "$counted" ] || fail "$name: msgmerge keeps $merged of $counted translations"
    imports_back_to "$dir/merged" "$dir/merged.po" "$name" "$po" ||
        fail "$name: the PO file msgmerge wrote imports to other texts"
done

[ "$failures" -eq 0 ] && echo "every exchange file passed"
exit $((failures > 0))
