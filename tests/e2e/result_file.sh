#!/usr/bin/env bash
# The result_file scenario: its folders made afresh, one of them read-only,
# the scenario run under Wine, then the files the driver read as the calling
# program checked against the schema.
#   result_file.sh STATE_FOLDER DRIVER_EXE PROGRAM_EXE OUTPUT_FOLDER SCHEMA
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
state="${1:?state folder}"
driver="${2:?driver}"
program="${3:?program}"
output="${4:?output folder}"
schema="${5:?schema}"
source "$here/../../scripts/packages.sh"

# Where Qorvex writes, where the driver keeps what it read, and a folder no
# one may write into: as root, whom permissions do not stop, an immutable
# one.
written="$output/result_file"
read="$output/result_file_read"
locked="$output/result_file_read_only"

unlock() {
  if [ -d "$locked" ]; then
    if [ "$(id -u)" -eq 0 ]; then chattr -i "$locked" 2>/dev/null; fi
    chmod 755 "$locked"
  fi
}

unlock
rm -rf "$written" "$read" "$locked"
mkdir -p "$written" "$read" "$locked"
trap unlock EXIT
chmod 555 "$locked"
if [ "$(id -u)" -eq 0 ] && ! chattr +i "$locked"; then
  echo "the folder $locked could not be made read-only (chattr +i)"
  exit 1
fi

bash "$here/run_e2e.sh" run "$state" result_file "$driver" "$program" "$output" || exit 1
# The names the caller sent in UTF-16 reach the disk unchanged: Wine keeps
# them in UTF-8 here.
for folder in "Müller" "y a¥b" "𠮷田" "〜" "−"; do
  if [ ! -f "$written/h2/$folder/x.json" ]; then
    echo "no result file $written/h2/$folder/x.json; $written/h2 holds: $(ls "$written/h2" 2>&1)"
    exit 1
  fi
done
"$debian_python3" "$here/check_result_files.py" "$schema" "$read" 2
