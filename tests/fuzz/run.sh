#!/usr/bin/env bash
# Runs fuzz targets of build/fuzz, each on one core for so many seconds, at most four at once, and keeps
# their corpora and findings in build/fuzz. The first inputs are those of tests/fuzz/seeds.py.
# usage: tests/fuzz/run.sh SECONDS NAME...      for example: tests/fuzz/run.sh 600 save scenario events basic
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=$1
shift
fuzz=build/fuzz
[[ -d $fuzz/seeds ]] || python3 tests/fuzz/seeds.py

run_one() {
    local name=$1
    mkdir -p "$fuzz/corpus/$name" "$fuzz/findings/$name" "$fuzz/seeds/$name"
    local dictionary=()
    [[ -f tests/fuzz/$name.dict ]] && dictionary=(-dict="tests/fuzz/$name.dict")
    MERIDOX_FUZZ_SEEDS="$fuzz/seeds/$name" "$fuzz/bin/${name}_fuzzer" "${dictionary[@]}" \
        -max_total_time="$seconds" -timeout=30 -rss_limit_mb=3000 -print_final_stats=1 \
        -artifact_prefix="$fuzz/findings/$name/" "$fuzz/corpus/$name" "$fuzz/seeds/$name" \
        >"$fuzz/$name.log" 2>&1 && echo "$name: no finding" || echo "$name: a finding, see $fuzz/$name.log"
    grep -E "stat::number_of_executed_units|Done [0-9]+ runs" "$fuzz/$name.log" | tail -2 | sed "s/^/$name: /"
}

export -f run_one
export fuzz seconds
printf '%s\n' "$@" | xargs -P 4 -I{} bash -c 'run_one {}'
