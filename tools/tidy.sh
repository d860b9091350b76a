#!/usr/bin/env bash
# Runs clang-tidy with the checks of .clang-tidy over the sources, or over the files and folders named, and
# fails when it finds anything.
# usage: tools/tidy.sh [-j JOBS] [PATH...]      for example: tools/tidy.sh -j 3 src/combat
# It configures build/tidy without precompiled headers, which clang cannot read from g++, and with the fuzz
# targets, so that every source file has a compile command. Each finding is listed once, however many files
# include the header it is in; build/tidy/findings.log keeps the whole report, with the lines of code.
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=$(nproc)
if [[ ${1:-} == -j ]]; then
    jobs=$2
    shift 2
fi
(($#)) || set -- src tools tests bench

command -v run-clang-tidy-19 >/dev/null || { echo "tools/tidy.sh needs clang-tidy-19" >&2; exit 2; }
cmake --preset tidy --log-level=WARNING >/dev/null

# run-clang-tidy picks files by regular expressions over their absolute paths.
patterns=()
for path in "$@"; do patterns+=("^$(realpath "$path")"); done
log=build/tidy/findings.log
run-clang-tidy-19 -p build/tidy -j "$jobs" -quiet "${patterns[@]}" >"$log" 2>&1 || true

findings=$(grep -E '^/.*: (warning|error): .* \[[a-z0-9.,-]+\]$' "$log" | sort -u || true)
if [[ -z $findings ]]; then
    echo "clang-tidy found nothing in: $*"
    exit 0
fi
echo "$findings" | sed "s|^$PWD/||"
echo
echo "$findings" | grep -oE '\[[a-z0-9.,-]+\]$' | sort | uniq -c | sort -rn
exit 1
