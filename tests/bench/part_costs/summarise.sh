#!/usr/bin/env bash
# The medians of the starts that measure.sh printed (one or more runs' files,
# pooled), each program's ratios to the floor, and what each saves beside
# Qorvex.exe as it is.
#
#   tests/bench/part_costs/summarise.sh starts.txt [more.txt...]
set -euo pipefail
starts="$(cat "$@")"
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
figure() { echo "$starts" | grep "^$1 " | sed "s/.*$2=\([0-9.-]*\).*/\1/" | median; }
floor_ms="$(figure floor shown_ms)" floor_kib="$(figure floor working_set_kib)"
qorvex_ms="$(figure qorvex shown_ms)" qorvex_kib="$(figure qorvex working_set_kib)"
printf '%-14s %5s %9s %9s %7s %7s %10s %9s\n' program starts start_ms set_kib r_start r_set saved_kib saved_ms
for name in $(echo "$starts" | awk '!seen[$1]++ { print $1 }'); do
  awk -v name="$name" -v n="$(echo "$starts" | grep -c "^$name ")" \
    -v ms="$(figure "$name" shown_ms)" -v kib="$(figure "$name" working_set_kib)" \
    -v fm="$floor_ms" -v fk="$floor_kib" -v qm="$qorvex_ms" -v qk="$qorvex_kib" \
    'BEGIN { printf "%-14s %5d %9.1f %9d %7.3f %7.3f %10d %9.1f\n", name, n, ms, kib, ms / fm, kib / fk, qk - kib, qm - ms }'
done
