#!/usr/bin/env bash
# Starts the desktop program when it is built and a display is there;
# otherwise prints a sample reading through the command-line program.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -x build/bin/sadesati-desktop ] && [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    exec build/bin/sadesati-desktop "$@"
fi
exec build/bin/sadesati reading --name "Sample Person" \
    --birth-date 1985-08-15 --birth-time 06:30 --birth-zone -5:-30 --birth-lon 77:13E --birth-lat 28:40N \
    --now-date "$(date -u +%Y-%m-%d)" --now-time "$(date -u +%H:%M)" --now-zone 0:0
