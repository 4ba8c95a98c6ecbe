#!/usr/bin/env bash
# Starts the common-controls floor, Qorvex.exe as it is and each trial build
# of trial_builds.py in turns, RUNS starts each after a first start of each
# that is not counted, as scripts/bench.sh starts its programs; prints each
# start and then the medians, the ratios to the floor and what each trial
# saves beside Qorvex.exe. Build Qorvex.exe, window_timing and the floor
# first (scripts/bench.sh does).
#
#   tests/bench/part_costs/measure.sh FOLDER RUNS [TRIAL...] > starts.txt
#   tests/bench/part_costs/summarise.sh starts.txt
set -euo pipefail
folder="$(cd "$1" && pwd)"
runs="$2"
shift 2
cd "$(dirname "$0")/../../.."
source scripts/version.sh
source scripts/wine.sh
title="$(qorvex_window_title)"
timing=build/bench/native/window_timing
floor_title="Minimal common controls"

declare -A program window
program[floor]=build/bench/minimal/MinimalCommonControls.exe window[floor]="$floor_title"
program[qorvex]=build/windows/Qorvex.exe window[qorvex]="$title"
names=(floor qorvex)
for name in "$@"; do
  case "$name" in
    floor*) program[$name]="$folder/$name/build/MinimalCommonControls.exe" window[$name]="$floor_title" ;;
    *) program[$name]="$folder/$name/build/Qorvex.exe" window[$name]="$title" ;;
  esac
  names+=("$name")
done

start_virtual_display
trap stop_virtual_display EXIT
prepare_wine_prefix
wineserver -p5 2>/dev/null || true
for name in "${names[@]}"; do "$timing" "${window[$name]}" 1000 wine "${program[$name]}" >/dev/null; done
for run in $(seq 1 "$runs"); do
  for name in "${names[@]}"; do
    echo "$name $("$timing" "${window[$name]}" 1000 wine "${program[$name]}")"
  done
done
timeout 30 wineserver -w || true
