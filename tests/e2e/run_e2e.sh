#!/usr/bin/env bash
# Runs the end-to-end driver under Wine, with the Japanese locale, on a
# virtual display. One display and one Wine server serve a whole test run:
#   run_e2e.sh start STATE_FOLDER
#   run_e2e.sh run STATE_FOLDER SCENARIO DRIVER_EXE PROGRAM_EXE OUTPUT_FOLDER [LOCALE [DPI]]
#   run_e2e.sh stop STATE_FOLDER
# "run" without a started session starts and stops one of its own. LOCALE,
# when given, is the locale (LC_ALL) of this scenario's Wine processes in
# place of the Japanese one; DPI, when given, the display scale of this
# scenario alone (every other one runs at 96 DPI). QORVEX_E2E_DESKTOP, when
# set (WIDTHxHEIGHT), is the size of the Wine desktop this scenario runs in,
# a desktop of its own, in place of the usual 1280x1024.
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=../../scripts/wine.sh
source "$here/../../scripts/wine.sh"

command="${1:?command}"
state="${2:?state folder}"
session="$state/session.env"

windows_path() {
  local path="$1"
  printf 'Z:%s' "${path//\//\\}"
}

start_session() {
  mkdir -p "$state"
  # Whatever an interrupted earlier run left running in this prefix (a copy
  # of the program holding its guard, say) ends before this run begins.
  wineserver -k </dev/null >/dev/null 2>&1
  wineserver -w </dev/null >/dev/null 2>&1
  # Nothing started here may hold the test runner's output open. The screen
  # holds the wider desktops some scenarios run in (QORVEX_E2E_DESKTOP).
  start_virtual_display 1920x1200 </dev/null >/dev/null 2>&1 || { echo "no virtual display could be started"; return 1; }
  prepare_wine_prefix </dev/null >/dev/null 2>&1
  # Every run starts without a saved edition and at 96 DPI, whatever an
  # earlier run or a start of the program in this prefix left behind.
  forget_saved_edition </dev/null >/dev/null 2>&1
  set_display_dpi 96 </dev/null >/dev/null 2>&1
  # A Wine server that stays between the scenarios saves a start per test.
  wineserver -p </dev/null >/dev/null 2>&1
  {
    echo "DISPLAY=$DISPLAY"
    echo "qorvex_xvfb_pid=$qorvex_xvfb_pid"
  } >"$session"
  echo "virtual display $DISPLAY (Xvfb $qorvex_xvfb_pid), Wine prefix $WINEPREFIX"
}

stop_session() {
  if [ -f "$session" ]; then
    # shellcheck disable=SC1090
    source "$session"
    export DISPLAY
    # Ends the Wine processes of this prefix's server: the test run's own.
    wineserver -k </dev/null >/dev/null 2>&1
    wineserver -w </dev/null >/dev/null 2>&1
    stop_virtual_display
    rm -f "$session"
    echo "virtual display stopped"
  fi
}

case "$command" in
  start)
    stop_session >/dev/null
    start_session
    ;;
  stop)
    stop_session
    ;;
  run)
    scenario="${3:?scenario}"
    driver="${4:?driver}"
    program="${5:?program}"
    output="${6:?output folder}"
    locale="${7:-$LC_ALL}"
    dpi="${8:-}"
    own_session=0
    if [ ! -f "$session" ]; then
      start_session >/dev/null || exit 1
      own_session=1
    fi
    # shellcheck disable=SC1090
    source "$session"
    export DISPLAY
    log="$output/e2e-$scenario.log"
    desktop=qorvex-e2e,1280x1024
    if [ -n "${QORVEX_E2E_DESKTOP:-}" ]; then
      desktop="qorvex-e2e-$QORVEX_E2E_DESKTOP,$QORVEX_E2E_DESKTOP"
    fi
    if [ -n "$dpi" ]; then
      # The scenarios after this one run at 96 DPI again, however it ends.
      trap 'set_display_dpi 96 </dev/null' EXIT
      trap 'exit 1' INT TERM HUP
      set_display_dpi "$dpi" </dev/null
    fi
    # In a virtual desktop of Wine's own, hiding a window does not wait for a
    # window manager (the virtual display has none). The driver's output goes
    # through a file: Wine's background processes would otherwise inherit the
    # runner's pipe and keep it open.
    rm -f "$log"
    LC_ALL="$locale" wine explorer "/desktop=$desktop" "$(windows_path "$driver")" "$scenario" \
      "$(windows_path "$program")" "$(windows_path "$output")" "$output" </dev/null >"$log" 2>&1
    cat "$log"
    # explorer does not hand on the driver's exit code; its last line does.
    if grep -q "^$scenario: 0 failure(s)" "$log"; then
      status=0
    else
      status=1
    fi
    if [ $own_session -eq 1 ]; then
      stop_session >/dev/null
    fi
    exit $status
    ;;
  *)
    echo "unknown command $command" >&2
    exit 2
    ;;
esac
