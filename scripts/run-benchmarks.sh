#!/usr/bin/env bash
# Runs every benchmark executable that the build made.
set -euo pipefail
build_dir=${1:-build}
status=0
for bench in "$build_dir"/bin/*_bench; do
    [ -x "$bench" ] || continue
    echo "== $(basename "$bench")"
    "$bench" --benchmark_counters_tabular=true || status=1
done
exit $status
