#!/usr/bin/env bash
# Runs every libFuzzer target built in BUILD_DIR, each on a fresh copy of its seed
# corpus (fuzz/corpus/<target>) inside BUILD_DIR, so the repository is never changed.
#   fuzz/run-fuzzers.sh BUILD_DIR LIBFUZZER_OPTION...   e.g. -max_total_time=60, -runs=1000000
# Prints each target's executions and time; fails when any target found a crash,
# a leak, a timeout or a broken property (its input is kept in BUILD_DIR/fuzz-artifacts).
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/.." && pwd)
build=$(cd "${1:?usage: run-fuzzers.sh BUILD_DIR OPTION...}" && pwd)
shift
targets=(list_file_reader_fuzz list_file_round_trip_fuzz name_cleaning_fuzz artist_reader_fuzz
    mp4_box_walk_fuzz)

# No suppressions: the targets load no window libraries, TagLib is not instrumented,
# and every UBSan check is built unrecoverable. Allocation stacks are not kept: over
# a long run ASan's store of them makes every allocation slower (the artist reader,
# which allocates much inside TagLib, fell from 1,000 to 180 runs a second); run the
# target on a found input by hand for the full report.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:malloc_context_size=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

mkdir -p "$build/fuzz-corpus" "$build/fuzz-artifacts" "$build/fuzz-logs"
failed=()
printf '%-28s %12s %8s  %s\n' target executions seconds result
for target in "${targets[@]}"; do
    corpus="$build/fuzz-corpus/$target"
    log="$build/fuzz-logs/$target.log"
    rm -rf "$corpus"
    cp -r "$root/fuzz/corpus/$target" "$corpus"
    start=$SECONDS
    "$build/bin/$target" "$@" -timeout=30 -print_final_stats=1 \
        -artifact_prefix="$build/fuzz-artifacts/$target-" "$corpus" >"$log" 2>&1
    status=$?
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
    result=clean
    if [ $status -ne 0 ]; then
        result="FOUND (exit $status), see $log"
        failed+=("$target")
    fi
    printf '%-28s %12s %8s  %s\n' "$target" "${runs:-?}" $((SECONDS - start)) "$result"
done
for target in "${failed[@]}"; do
    echo "---- $target"
    grep -E -A 12 'ERROR|property broken|runtime error|Test unit written' \
        "$build/fuzz-logs/$target.log" | head -n 60
    echo "full report: $build/bin/$target $build/fuzz-artifacts/$target-<crash file>"
done
[ ${#failed[@]} -eq 0 ]
