#!/usr/bin/env bash
# Fails when a loadable module needs a symbol that neither its own libraries nor the program
# loading it define, which the dynamic loader would otherwise only find when a user opens what
# the module shows. The GNU linker cannot take an executable as a library to check against, so
# this checks after linking, with the loader's own view of the module.
#
#   check-module-symbols.sh MODULE PROGRAM
set -euo pipefail
readonly module=$1 program=$2

# ldd -r lists what the module's own libraries leave undefined: what the program must give.
wanted=$(LC_ALL=C ldd -r "$module" 2>&1 |
    sed -n 's/^undefined symbol: \([^[:space:]]*\).*/\1/p' | sort -u)
given=$(nm -D --defined-only "$program" | awk '{ print $NF }' | sort -u)
missing=$(comm -23 <(printf '%s\n' "$wanted") <(printf '%s\n' "$given") | grep . || true)
if [ -n "$missing" ]; then
    printf '%s needs symbols that %s does not export:\n' "${module##*/}" "${program##*/}" >&2
    printf '%s\n' "$missing" | c++filt >&2
    exit 1
fi
