#!/usr/bin/env bash
# Builds the coverage-guided harnesses (the fuzz preset) and runs each for SECONDS, starting from the shipped files, at
# most JOBS at once. Fails, naming the input that it kept, when a reader crashes, stalls or trips a sanitizer.
# usage: tools/fuzz/run_harnesses.sh [SECONDS] [JOBS]
set -euo pipefail
cd "$(dirname "$0")/../.."

export seconds=${1:-25}
jobs=${2:-1}
readers=(profile settings tables maps text replies)

cmake --preset fuzz --log-level=WARNING
cmake --build --preset fuzz

export runs=build/fuzz/runs
rm -rf "$runs"
mkdir -p "$runs"

run_one() {
    local reader=$1 folder=$runs/$1
    mkdir -p "$folder/corpus" "$folder/failures"
    build/fuzz/bin/fuzz "$reader" --seeds "$folder/seeds" >/dev/null
    # As long as the reader's bounds let an input be, which the harness starts from and may grow to.
    local longest
    longest=$(build/fuzz/bin/fuzz "$reader" --longest)
    # A reader whose input has words of its own has them in a dictionary beside this script.
    local words=()
    [[ -f tools/fuzz/$reader.dict ]] && words=(-dict="tools/fuzz/$reader.dict")
    # A second is long for any reader, but the sanitizers and a map's navigation mesh are slow.
    if ! build/fuzz/bin/fuzz_"$reader" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len="$longest" \
        -print_final_stats=1 "${words[@]}" -artifact_prefix="$folder/failures/" "$folder/corpus" "$folder/seeds" \
        >"$folder/log" 2>&1; then
        tail -n 40 "$folder/log"
        echo "fuzz_$reader failed; its input is in $folder/failures/"
        return 1
    fi
    local done_line executions
    done_line=$(grep -E '^#[0-9]+[[:space:]]+DONE' "$folder/log" | tail -n 1)
    executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$folder/log")
    echo "$reader: $executions inputs in $seconds s; $done_line"
}
export -f run_one

printf '%s\n' "${readers[@]}" | xargs -P "$jobs" -I{} bash -c 'run_one {}'
