#!/usr/bin/env bash
# Installs what is missing, checks the formatting of the sources (check-format.sh), builds
# with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test headless through
# ctest. The concurrency test is built with
# ThreadSanitizer in a folder of its own, and the Debian package by scripts/build-deb.sh; both
# are checked in the same ctest run.
set -euo pipefail
cd "$(dirname "$0")/.."

# gettext, translate-toolkit, libxml2-utils: the translators' tools the exchange files are
# tested against (tests/lngtool/exchange_tools.sh).
# qt6-translations-l10n: Qt's own texts in the user's language. desktop-file-utils, appstream,
# man-db, groff: the validators of the desktop entry, AppStream file and manual pages.
# lintian, xvfb, twm, xdotool, x11-utils: the package's check and the ordinary user's session
# it runs both layouts in (tests/install/check-package.sh). chromium: the page of
# "kdlc-lng shots" in a real browser (tests/app/check-shots-page.sh).
scripts/install-deps.sh clang-format gettext translate-toolkit libxml2-utils qt6-translations-l10n \
    desktop-file-utils appstream man-db groff lintian xvfb twm xdotool x11-utils chromium
scripts/check-format.sh
jobs=$(nproc)

cmake -S . -B build/tsan -DCMAKE_BUILD_TYPE=Debug -DKDL_TSAN=ON -DKDL_SANITIZE=OFF >/dev/null
cmake --build build/tsan --parallel "$jobs" --target tests_localisation_tsan

package=$(scripts/build-deb.sh | tail -n 1)

cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DKDL_SANITIZE=ON \
    -DKDL_TSAN_TEST="$PWD/build/tsan/tests/localisation/tests_localisation_tsan" \
    -DKDL_TEST_PACKAGE="$package" >/dev/null
cmake --build build/test --parallel "$jobs"

export QT_QPA_PLATFORM=offscreen
ctest --test-dir build/test --output-on-failure
