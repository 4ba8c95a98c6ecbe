# Sourced by the scripts that look for Qorvex's main window: its title, read
# from app/version.h, where the program takes it from.

# qorvex_version_part MAJOR|MINOR|PATCH|BUILD: that number of the version.
qorvex_version_part() {
  local header part
  header="$(dirname "${BASH_SOURCE[0]}")/../app/version.h"
  part="$(sed -n "s/^#define QORVEX_VERSION_$1 \([0-9][0-9]*\)[[:space:]]*$/\1/p" "$header")"
  if [ -z "$part" ]; then
    echo "app/version.h defines no QORVEX_VERSION_$1" >&2
    return 1
  fi
  echo "$part"
}

# qorvex_window_title: "Qorvex ver" and the major and minor version, as the
# program builds its main window's title.
qorvex_window_title() {
  local major minor
  major="$(qorvex_version_part MAJOR)" || return 1
  minor="$(qorvex_version_part MINOR)" || return 1
  echo "Qorvex ver$major.$minor"
}
