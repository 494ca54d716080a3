#!/usr/bin/env bash
# Memory soak: plays whole games (20 unless given) in the real windows, tick
# by tick, opens every tool window, and prints the resident memory after each
# game. A benchmark, not a test: run it by hand, on a quiet machine.
#
#   scripts/soak.sh [games]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/setup.sh"
tarvello_build "$root" tarvello-soak >/dev/null
games=${1:-20}
soak="$root/build/tarvello-soak"
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec nice -n 10 "$soak" "$games"
elif command -v xvfb-run >/dev/null; then
  exec nice -n 10 xvfb-run -a -s "-screen 0 1920x1080x24" "$soak" "$games"
else
  QT_QPA_PLATFORM=offscreen exec nice -n 10 "$soak" "$games"
fi
