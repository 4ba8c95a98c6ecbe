#!/usr/bin/env bash
# The long fuzz run: every libFuzzer target (tests/fuzz) for SECONDS each, all
# at once, on the committed seeds and the corpus of earlier long runs, from a
# new random seed each time (the test command's short run of the same targets
# is the reproducible one: tests/fuzz/short_run.cmake). Prints
# the executions and the findings of each target; exits 1 on any finding.
# Found inputs are kept in build/fuzz/findings; replay one with
#   build/fuzz/core_fuzzer FILE        (QORVEX_FUZZ_TRACE=1 prints the steps)
#
#   scripts/fuzz.sh [--merge-seeds] [SECONDS]     (default 600 seconds)
# --merge-seeds adds to the committed seeds the inputs of this run that reach
# new code.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
require_packages "${native_packages[@]}"

merge_seeds=no
if [ "${1:-}" = "--merge-seeds" ]; then
  merge_seeds=yes
  shift
fi
seconds="${1:-600}"
build="${QORVEX_FUZZ_BUILD:-build/fuzz}"
targets=(text_conversion command_line size_confirm core)

cmake -S tests/fuzz -B "$build" -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$build" -j "$(nproc 2>/dev/null || echo 2)" >/dev/null

options_of() {
  case "$1" in
    text_conversion) echo "-dict=tests/fuzz/text_conversion.dict" ;;
    command_line) echo "-dict=tests/fuzz/switches.dict -max_len=65536" ;;
    core) echo "-dict=tests/fuzz/switches.dict" ;;
    *) echo "" ;;
  esac
}

mkdir -p "$build/logs" "$build/findings"
echo "Fuzzing ${targets[*]} for $seconds seconds each"
pids=()
for target in "${targets[@]}"; do
  mkdir -p "$build/long-corpus/$target"
  # shellcheck disable=SC2046
  "$build/${target}_fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$build/findings/$target-" $(options_of "$target") \
    "$build/long-corpus/$target" "tests/fuzz/corpus/$target" >"$build/logs/$target.log" 2>&1 &
  pids+=($!)
done

status=0
for i in "${!targets[@]}"; do
  target="${targets[$i]}"
  log="$build/logs/$target.log"
  if wait "${pids[$i]}"; then
    result="no finding"
  else
    result="FINDING (see $log)"
    status=1
  fi
  executions="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)"
  coverage="$(grep -o 'cov: [0-9]* ft: [0-9]*' "$log" | tail -1)"
  corpus="$(find "$build/long-corpus/$target" -type f | wc -l)"
  printf '%-16s %12s executions  %-20s corpus %6s  %s\n' "$target" "${executions:-?}" "${coverage:-}" "$corpus" "$result"
  if [ "$result" != "no finding" ]; then
    grep -E -m3 '==== fault|ERROR: |runtime error' "$log" | sed 's/^/    /' || true
  fi
done

if [ "$merge_seeds" = yes ]; then
  for target in "${targets[@]}"; do
    "$build/${target}_fuzzer" -merge=1 $(options_of "$target" | sed 's/-dict=[^ ]*//') \
      "tests/fuzz/corpus/$target" "$build/long-corpus/$target" >"$build/logs/$target-merge.log" 2>&1
    echo "$target seeds: $(find "tests/fuzz/corpus/$target" -type f | wc -l)"
  done
fi
exit $status
