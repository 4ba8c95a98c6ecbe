#!/usr/bin/env bash
# Builds the release Qorvex.exe and writes the release package:
# build/release/Qorvex-<version>.zip (Qorvex.exe, and the guide as 使い方.html
# with its screenshots inside and as plain text in 使い方.txt, and the change
# history as 変更履歴.txt) and build/release/Qorvex-<version>.zip.sha256.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
require_packages "${release_packages[@]}"

cmake --preset windows >/dev/null
cmake --build --preset windows -j "$(nproc 2>/dev/null || echo 2)" --target Qorvex

# Nothing of an earlier package stays beside the new one.
rm -rf build/release
# Every entry carries the time of the commit, so that one commit gives one
# package (and one .sha256) on any day and any machine.
if [ -z "${SOURCE_DATE_EPOCH:-}" ] && SOURCE_DATE_EPOCH="$(git log -1 --format=%ct 2>/dev/null)"; then
  export SOURCE_DATE_EPOCH
fi
"$debian_python3" scripts/release_package.py . build/windows/Qorvex.exe build/release
