#!/usr/bin/env bash
# The benchmark: the core's rules per call (Google Benchmark), then
# Qorvex.exe beside two minimal Win32 programs built with the same compiler
# and flags, the bare window and the window after the common controls' start
# that Qorvex's start-up makes, all under Wine on a virtual display: the time
# from start to the main window shown, the working set and the executable's
# size, with Qorvex's ratio to each.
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
echo "== Qorvex.exe and the minimal Win32 programs"
cmake --preset windows -B "$windows_build" >/dev/null
cmake --build "$windows_build" -j "$jobs" --target Qorvex >/dev/null
cmake -S tests/bench/minimal_program -B "$bench_build/minimal" >/dev/null
cmake --build "$bench_build/minimal" -j "$jobs" >/dev/null
qorvex_exe="$(pwd)/$windows_build/Qorvex.exe"
minimal_exe="$(pwd)/$bench_build/minimal/MinimalWindow.exe"
controls_exe="$(pwd)/$bench_build/minimal/MinimalCommonControls.exe"
minimal_title=Minimal
controls_title="Minimal common controls"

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
echo "compiler | compile flags | link flags: $qorvex_flags"
for target in MinimalWindow MinimalCommonControls; do
  minimal_flags="$(build_flags "$bench_build/minimal" "$target")"
  if [ "$qorvex_flags" != "$minimal_flags" ]; then
    echo "The minimal program $target is built differently: $minimal_flags" >&2
    exit 1
  fi
done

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
measure "$minimal_title" "$minimal_exe" >/dev/null
measure "$controls_title" "$controls_exe" >/dev/null
measure "$qorvex_title" "$qorvex_exe" >/dev/null

# The three in turns, so that a load that comes and goes on the machine
# falls on each alike.
qorvex_times=() qorvex_sets=() minimal_times=() minimal_sets=() controls_times=() controls_sets=()
for run in $(seq 1 "$runs"); do
  for program in minimal controls qorvex; do
    case "$program" in
      minimal) line="$(measure "$minimal_title" "$minimal_exe")" ;;
      controls) line="$(measure "$controls_title" "$controls_exe")" ;;
      qorvex) line="$(measure "$qorvex_title" "$qorvex_exe")" ;;
    esac
    shown="$(echo "$line" | sed 's/.*shown_ms=\([0-9.]*\).*/\1/')"
    set_kib="$(echo "$line" | sed 's/.*working_set_kib=\([0-9-]*\).*/\1/')"
    echo "start $run, $program: $line"
    case "$program" in
      minimal) minimal_times+=("$shown") minimal_sets+=("$set_kib") ;;
      controls) controls_times+=("$shown") controls_sets+=("$set_kib") ;;
      qorvex) qorvex_times+=("$shown") qorvex_sets+=("$set_kib") ;;
    esac
  done
done
# Before the display goes; a server kept up by others is left running.
timeout 30 wineserver -w || true

median() {
  printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# Qorvex's figure, then each floor's beside it with Qorvex's ratio to it.
row() {
  awk -v name="$1" -v q="$2" -v m="$3" -v c="$4" -v unit="$5" \
    'BEGIN { printf "%-36s %12s %12s %8.2f %16s %8.2f\n", name " (" unit ")", q, m, q / m, c, q / c }'
}

echo
echo "Under Wine $(wine --version 2>/dev/null | head -1), medians of $runs starts each, the three in turns:"
printf '%-36s %12s %12s %8s %16s %8s\n' "" "Qorvex.exe" "minimal" "ratio" "common controls" "ratio"
row "start to main window shown" "$(median "${qorvex_times[@]}")" "$(median "${minimal_times[@]}")" \
  "$(median "${controls_times[@]}")" ms
row "working set" "$(median "${qorvex_sets[@]}")" "$(median "${minimal_sets[@]}")" \
  "$(median "${controls_sets[@]}")" KiB
row "executable size" "$(stat -c %s "$qorvex_exe")" "$(stat -c %s "$minimal_exe")" \
  "$(stat -c %s "$controls_exe")" bytes
