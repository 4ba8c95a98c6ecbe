#!/usr/bin/env bash
# Builds everything and runs every test: the native core tests, then the
# Windows program and its end-to-end tests under Wine on a virtual display,
# then the release package and its guide page rendered in a browser.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
require_packages "${native_packages[@]}" "${windows_packages[@]}" "${release_packages[@]}" \
  "${page_check_packages[@]}"
require_japanese_locale

jobs="$(nproc 2>/dev/null || echo 2)"

echo "== native core tests"
cmake --preset native >/dev/null
cmake --build --preset native -j "$jobs"
ctest --preset native -j "$jobs"

echo "== native core tests under AddressSanitizer and UBSan, and a short run of every fuzz target"
cmake --preset sanitize >/dev/null
cmake --build --preset sanitize -j "$jobs"
ctest --preset sanitize -j "$jobs"
cmake -S tests/fuzz -B build/fuzz -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build build/fuzz -j "$jobs"
ctest --test-dir build/fuzz -j "$jobs" --output-on-failure

echo "== Windows program and end-to-end tests under Wine"
cmake --preset windows >/dev/null
cmake --build --preset windows -j "$jobs"
ctest --preset windows

echo "== release package"
bash scripts/release.sh
python3 tests/release/check_package.py . build/windows/Qorvex.exe build/release
"$debian_python3" tests/release/check_page_rendering.py build/release/Qorvex-*.zip
(cd tests/release && "$debian_python3" check_page_rendering_test.py)

echo "== all tests passed"
