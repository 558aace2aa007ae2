#!/bin/bash
# Where a teacher waits, side by side in one run: a zoom step and a course of phone photos on the
# desk, every App table at 100, 200, 400 and 800 events, the key change against a save and the
# notes, and the first seating drop after the start.
# Usage: bench/waits.sh [build folder, default build/rel] (a release build of the four benchmarks:
#   cmake --build build/rel --target bench_desk_zoom bench_tables bench_keychange bench_sitzplan_drop).
set -u
build=${1:-build/rel}
for program in bench_desk_zoom bench_tables bench_keychange bench_sitzplan_drop; do
    if [ ! -x "$build/bench/$program" ]; then
        echo "missing: $build/bench/$program" >&2
        exit 2
    fi
done
echo "load before: $(uptime)"
zoom=$("$build/bench/bench_desk_zoom" 2>/dev/null | grep -E '^zoom step')
tables=$("$build/bench/bench_tables" 2>/dev/null | sed -n '/whole display "Tabelle"/,$p')
keychange=$("$build/bench/bench_keychange" 2>/dev/null | grep -E '^(one enciphered save|every note|key change)')
drop=$("$build/bench/bench_sitzplan_drop" 2>/dev/null | grep -E '^first drop')
echo "$zoom"
echo "$tables"
echo "$keychange"
echo "seating plan: $drop"
echo "load after: $(uptime)"
