#!/usr/bin/env bash
# Builds the Debian package of the system install: a Release build in build/deb configured for
# /usr, packed by CPack's DEB generator into build/deb/kdlc_<version>_<arch>.deb, whose path it
# prints last. Installs the build's and the packer's own needs first (dpkg-shlibdeps works out
# the package's dependencies from the binaries).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh dpkg-dev fakeroot file
cmake -S . -B build/deb -DCMAKE_BUILD_TYPE=Release -DKDL_TESTS=OFF -DCMAKE_INSTALL_PREFIX=/usr \
    >/dev/null
cmake --build build/deb --parallel "$(nproc)"
rm -f build/deb/kdlc_*.deb
(cd build/deb && cpack -G DEB >/dev/null)
ls "$PWD"/build/deb/kdlc_*.deb
