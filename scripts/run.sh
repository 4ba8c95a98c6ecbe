#!/usr/bin/env bash
# Builds Qorvex.exe and starts it under Wine with the Japanese locale: on the
# user's display, or on a virtual one, where it then saves a screenshot.
# Arguments are handed to the program (for example /C=12 /W=25).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
source scripts/version.sh
require_packages "${windows_packages[@]}" cmake make
require_japanese_locale

cmake --preset windows >/dev/null
cmake --build --preset windows -j "$(nproc 2>/dev/null || echo 2)" --target Qorvex
exe="$(pwd)/build/windows/Qorvex.exe"
title="$(qorvex_window_title)"
echo "Qorvex.exe: $exe"

source scripts/wine.sh
if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
  prepare_wine_prefix
  wine "$exe" "$@"
else
  start_virtual_display
  trap stop_virtual_display EXIT
  prepare_wine_prefix
  # With no window manager on the virtual display, Wine's own desktop draws
  # the window frames and captions.
  wine explorer /desktop=Qorvex,1280x1024 "$exe" "$@" &
  program=$!
  screenshot="$(pwd)/build/qorvex-screenshot.png"
  wait_for_main_window "$title"
  sleep 1
  import -window root "$screenshot"
  echo "No display: Qorvex runs on the virtual display $DISPLAY; screenshot saved to $screenshot"
  echo "Close it with its \"終了\" button or with Ctrl+C."
  wait "$program" || true
fi
