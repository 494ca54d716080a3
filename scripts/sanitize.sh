#!/usr/bin/env bash
# Builds the whole suite with AddressSanitizer and UndefinedBehaviorSanitizer
# (clang, in build-san/) and runs it; any report fails the run.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/check-build.sh"
tarvello_check_build "$root"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$root/build-san" --output-on-failure -j "$(nproc)"
