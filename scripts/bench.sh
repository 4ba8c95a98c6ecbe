#!/usr/bin/env bash
# The benchmark: the core's rules per call (Google Benchmark), then
# Qorvex.exe beside a minimal Win32 program built with the same compiler and
# flags, both under Wine on a virtual display: the time from start to the
# main window shown, the working set and the executable's size, with ratios.
#
#   scripts/bench.sh            QORVEX_BENCH_RUNS=31 starts of each program
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
source scripts/version.sh
require_packages "${native_packages[@]}" "${windows_packages[@]}"
require_japanese_locale

jobs="$(nproc 2>/dev/null || echo 2)"
runs="${QORVEX_BENCH_RUNS:-31}"
windows_build="${QORVEX_WINDOWS_BUILD:-build/windows}"
bench_build=build/bench
qorvex_title="$(qorvex_window_title)"

echo "== core rules per call (Google Benchmark)"
cmake -S tests/bench -B "$bench_build/native" >/dev/null
cmake --build "$bench_build/native" -j "$jobs" >/dev/null
"$bench_build/native/core_benchmark"

echo
echo "== Qorvex.exe and the minimal Win32 program"
cmake --preset windows -B "$windows_build" >/dev/null
cmake --build "$windows_build" -j "$jobs" --target Qorvex >/dev/null
cmake -S tests/bench/minimal_program -B "$bench_build/minimal" >/dev/null
cmake --build "$bench_build/minimal" -j "$jobs" >/dev/null
qorvex_exe="$(pwd)/$windows_build/Qorvex.exe"
minimal_exe="$(pwd)/$bench_build/minimal/MinimalWindow.exe"

# The comparison holds only if both were made alike: the same compiler and
# the same compile and link flags (include paths and libraries aside).
build_flags() {
  local build="$1" target="$2"
  local compile link
  compile="$(grep -m1 '"command"' "$build/compile_commands.json" | tr ' ' '\n' |
    grep -E '^(-O|-g|-f|-W|-std|-m|-DNDEBUG)' | sort | tr '\n' ' ')"
  link="$(tr ' ' '\n' <"$build/CMakeFiles/$target.dir/link.txt" |
    grep -E '^(-O|-f[a-z]|-s$|-static|-mwindows|-Wl)' | grep -v -e '--out-implib' | sort | tr '\n' ' ')"
  local compiler
  compiler="$(grep -m1 '"command"' "$build/compile_commands.json" | sed 's/.*"command": "\([^ ]*\).*/\1/')"
  echo "$compiler | $compile| $link"
}
qorvex_flags="$(build_flags "$windows_build" Qorvex)"
minimal_flags="$(build_flags "$bench_build/minimal" MinimalWindow)"
echo "compiler | compile flags | link flags: $qorvex_flags"
if [ "$qorvex_flags" != "$minimal_flags" ]; then
  echo "The minimal program is built differently: $minimal_flags" >&2
  exit 1
fi

source scripts/wine.sh
start_virtual_display
trap stop_virtual_display EXIT
prepare_wine_prefix
# One Wine server for all the starts, so that each start is the program's
# own; it ends by itself a few seconds after the last one. A server that is
# already up serves as well.
wineserver -p5 2>/dev/null || true

measure() {
  local title="$1" exe="$2"
  "$bench_build/native/window_timing" "$title" 1000 wine "$exe"
}

# A first start of each fills Wine's caches; it is not counted.
measure Minimal "$minimal_exe" >/dev/null
measure "$qorvex_title" "$qorvex_exe" >/dev/null

qorvex_times=() qorvex_sets=() minimal_times=() minimal_sets=()
for run in $(seq 1 "$runs"); do
  for program in minimal qorvex; do
    if [ "$program" = minimal ]; then
      line="$(measure Minimal "$minimal_exe")"
    else
      line="$(measure "$qorvex_title" "$qorvex_exe")"
    fi
    shown="$(echo "$line" | sed 's/.*shown_ms=\([0-9.]*\).*/\1/')"
    set_kib="$(echo "$line" | sed 's/.*working_set_kib=\([0-9-]*\).*/\1/')"
    echo "start $run, $program: $line"
    if [ "$program" = minimal ]; then
      minimal_times+=("$shown") minimal_sets+=("$set_kib")
    else
      qorvex_times+=("$shown") qorvex_sets+=("$set_kib")
    fi
  done
done
# Before the display goes; a server kept up by others is left running.
timeout 30 wineserver -w || true

median() {
  printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

row() {
  awk -v name="$1" -v q="$2" -v m="$3" -v unit="$4" \
    'BEGIN { printf "%-36s %12s %12s %8.2f\n", name " (" unit ")", q, m, q / m }'
}

echo
echo "Under Wine $(wine --version 2>/dev/null | head -1), medians of $runs starts each:"
printf '%-36s %12s %12s %8s\n' "" "Qorvex.exe" "minimal" "ratio"
row "start to main window shown" "$(median "${qorvex_times[@]}")" "$(median "${minimal_times[@]}")" ms
row "working set" "$(median "${qorvex_sets[@]}")" "$(median "${minimal_sets[@]}")" KiB
row "executable size" "$(stat -c %s "$qorvex_exe")" "$(stat -c %s "$minimal_exe")" bytes
