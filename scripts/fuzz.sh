#!/usr/bin/env bash
# scripts/fuzz.sh SECONDS: builds the fuzz targets (clang, AddressSanitizer
# and UndefinedBehaviorSanitizer, in build-san/) and runs each for SECONDS,
# one after another, on its seeds and dictionary. The corpus each run grows
# is kept in build-san/fuzz-corpus/ for the next; a failing input is written
# to build-san/fuzz-findings/. Prints runs, executions per second and
# coverage per target; fails when any target found something.
set -euo pipefail
seconds=${1:-60}
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/check-build.sh"
tarvello_check_build "$root"

build=$root/build-san
mkdir -p "$build/fuzz-corpus" "$build/fuzz-findings" "$build/fuzz-logs"
failed=()
printf '%-14s %10s %8s %7s %7s %7s  %s\n' target runs exec/s cov ft corpus result
while read -r target; do
  [ -n "$target" ] || continue
  corpus=$build/fuzz-corpus/$target
  log=$build/fuzz-logs/$target.log
  mkdir -p "$corpus"
  dict=()
  [ -f "$build/fuzz-seeds/$target.dict" ] && dict=(-dict="$build/fuzz-seeds/$target.dict")
  result=clean
  if ! "$build/tests/fuzz/${target}_fuzz" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix="$build/fuzz-findings/$target-" "${dict[@]}" \
      "$corpus" "$build/fuzz-seeds/$target" >"$log" 2>&1; then
    result="FOUND (see $log)"
    failed+=("$target")
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)
  last=$(grep -E '^#[0-9]+' "$log" | tail -1 || true)
  cov=$(sed -n 's/.* cov: \([0-9]*\).*/\1/p' <<<"$last")
  ft=$(sed -n 's/.* ft: \([0-9]*\).*/\1/p' <<<"$last")
  corp=$(sed -n 's/.* corp: \([0-9]*\).*/\1/p' <<<"$last")
  printf '%-14s %10s %8s %7s %7s %7s  %s\n' "$target" "${runs:--}" "${speed:--}" "${cov:--}" "${ft:--}" \
    "${corp:--}" "$result"
done <"$build/fuzz-targets.txt"

if [ ${#failed[@]} -gt 0 ]; then
  for target in "${failed[@]}"; do
    echo "== $target" >&2
    tail -40 "$build/fuzz-logs/$target.log" >&2
  done
  exit 1
fi
