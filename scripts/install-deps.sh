#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need, and only those that
# are missing. Uses sudo when not run as root.
set -euo pipefail

# fonts-dejavu-core: the fonts the program draws with and the translators' tool measures with.
# libqt6sql6-sqlite: Qt SQL's SQLite driver, which the fuel log is kept with (libsqlite3-dev: the
# same SQLite, to stop a check of a large log); qt6-charts-dev:
# the log window's chart, whose CMake package also needs libqt6opengl6-dev.
packages=(cmake g++ make pkg-config qt6-base-dev qt6-svg-dev libgl-dev fonts-dejavu-core
          libqt6sql6-sqlite qt6-charts-dev libqt6opengl6-dev libgtest-dev libgmock-dev
          libbenchmark-dev libsqlite3-dev "$@")

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
