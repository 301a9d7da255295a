#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the program need,
# when any is missing. Uses sudo when not run as root. With --package, also
# what building and checking the Debian package needs.
set -euo pipefail

packages=(
    g++ cmake ninja-build pkg-config make
    qt6-base-dev qt6-svg-dev libgl-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    libcli11-dev nlohmann-json3-dev
    libswe-dev swe-standard-data
    zlib1g-dev libhowardhinnant-date-dev
    fonts-dejavu-core tzdata
    xvfb xauth
    clang-14 libclang-rt-14-dev libfuzzer-14-dev
    poppler-utils desktop-file-utils appstream shared-mime-info
    clang-format-14 imagemagick
)
if [ "${1:-}" = "--package" ]; then
    packages+=(dpkg-dev fakeroot lintian)
fi

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
# The atlas's historical zones are only as good as the tz database: bring
# it up to date whenever the package lists are fresh.
$sudo apt-get install -y -qq --only-upgrade tzdata
