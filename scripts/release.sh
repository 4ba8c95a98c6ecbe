#!/usr/bin/env bash
# Builds the release Qorvex.exe and writes the release package:
# build/release/Qorvex-<version>.zip (Qorvex.exe and 使い方.txt, the guide as
# plain text) and build/release/Qorvex-<version>.zip.sha256.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
require_packages "${release_packages[@]}"

cmake --preset windows >/dev/null
cmake --build --preset windows -j "$(nproc 2>/dev/null || echo 2)" --target Qorvex

# Nothing of an earlier package stays beside the new one.
rm -rf build/release
python3 scripts/release_package.py . build/windows/Qorvex.exe build/release
