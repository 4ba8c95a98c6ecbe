# Sourced by the project's commands: runs Windows programs under Wine with
# the Japanese code page, in a Wine prefix of the build folder.

qorvex_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

export WINEPREFIX="${QORVEX_WINEPREFIX:-$qorvex_root/build/wineprefix}"
export WINEARCH=win64
export WINEDEBUG=-all
# No Mono or Gecko installer dialogs on the first start.
export WINEDLLOVERRIDES="mscoree,mshtml="
export LC_ALL=ja_JP.UTF-8

# start_virtual_display [WIDTHxHEIGHT]: an Xvfb of our own (1280x1024 unless
# told) on a free display number; sets DISPLAY and qorvex_xvfb_pid. Xvfb picks the number itself (-displayfd), as
# it takes the display's lock, so that runs started side by side never race
# for one; it tells the number once it accepts connections.
start_virtual_display() {
  local folder number=
  folder="$(mktemp -d)" || return 1
  mkfifo "$folder/display" || { rm -rf "$folder"; return 1; }
  Xvfb -displayfd 3 -screen 0 "${1:-1280x1024}x24" -nolisten tcp 3>"$folder/display" >/dev/null 2>&1 &
  qorvex_xvfb_pid=$!
  # The pipe ends without a number when Xvfb fails to start.
  read -r -t 60 number <"$folder/display"
  rm -rf "$folder"
  if [ -n "$number" ] && kill -0 "$qorvex_xvfb_pid" 2>/dev/null; then
    export DISPLAY=":$number"
    return 0
  fi
  kill "$qorvex_xvfb_pid" 2>/dev/null
  qorvex_xvfb_pid=
  echo "No virtual display could be started" >&2
  return 1
}

# stop_virtual_display: ends the Xvfb that start_virtual_display started
# (the id may come from a session file of an earlier run: only an Xvfb
# process of that id is ended).
stop_virtual_display() {
  if [ -n "${qorvex_xvfb_pid:-}" ]; then
    if tr '\0' ' ' <"/proc/$qorvex_xvfb_pid/cmdline" 2>/dev/null | grep -q '^Xvfb '; then
      kill "$qorvex_xvfb_pid" 2>/dev/null
      wait "$qorvex_xvfb_pid" 2>/dev/null
    fi
    qorvex_xvfb_pid=
  fi
}

# wait_for_main_window TITLE: the main window, the top-level window of that
# title, on the display within 60 seconds, or a message and exit 1.
wait_for_main_window() {
  local title="$1" waited
  for waited in $(seq 1 120); do
    if xwininfo -root -tree 2>/dev/null | grep -qF "\"$title\""; then
      return 0
    fi
    sleep 0.5
  done
  echo "Qorvex's main window did not appear within 60 seconds" >&2
  exit 1
}

# Wine here has no Microsoft fonts, so the Japanese faces the program asks
# for ("ＭＳ Ｐゴシック" for its controls) are mapped to the IPA fonts,
# proportional for proportional, as on Windows.
# map_japanese_font_names: once per Wine prefix.
map_japanese_font_names() {
  if grep -q '"Arial"="IPAPGothic"' "$WINEPREFIX/user.reg" 2>/dev/null; then
    return 0
  fi
  local key='HKCU\Software\Wine\Fonts\Replacements'
  local face
  for face in "MS Gothic" "ＭＳ ゴシック"; do
    wine reg add "$key" /v "$face" /t REG_SZ /d IPAGothic /f >/dev/null 2>&1
  done
  # Arial last: it marks the mapping as done.
  for face in "MS PGothic" "ＭＳ Ｐゴシック" "MS UI Gothic" "Arial"; do
    wine reg add "$key" /v "$face" /t REG_SZ /d IPAPGothic /f >/dev/null 2>&1
  done
}

# forget_saved_edition: deletes the user's saved choice of edition
# (HKCU\Software\Qorvex) from the prefix, so that a start without "/E=" uses
# the 8th, whatever an earlier run saved.
forget_saved_edition() {
  wine reg delete 'HKCU\Software\Qorvex' /f >/dev/null 2>&1 || true
}

# set_display_dpi DPI: Wine's display scale (LogPixels: 96 is 100 %, 144 is
# 150 %). Wine 8 reads it when a process starts, so the next program started
# in the prefix runs at it; the Wine server need not start again.
set_display_dpi() {
  wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1
}

# prepare_wine_prefix: creates the prefix once (wineboot), quietly, with the
# Japanese font names mapped.
prepare_wine_prefix() {
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    mkdir -p "$WINEPREFIX"
    wineboot --init >/dev/null 2>&1
    wineserver --wait >/dev/null 2>&1
  fi
  map_japanese_font_names
}
