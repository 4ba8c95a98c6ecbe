#!/usr/bin/env bash
# Makes the README's screenshots under Wine on a virtual display: the main
# window with each of the four panes, and the stage window after one case
# (12 and 25 typed in the size pane, confirm, "Stage　表示"); then the 9th
# edition's main window with the N and with the M pane, and its stage window
# after T1b N1 M0; last the main window with the T pane at 150 % display
# scale (144 DPI). Writes docs/*.png.
#
# As Windows draws them: Wine's own fonts (Debian's fonts-wine) hold Marlett,
# with which the caption buttons are drawn (without it they show as the
# letters "0 1 r"); the screen is 1920 pixels wide, so the stage window opens
# beside the main window, as on a clinic's usual screen. The test
# screenshots_show_caption_buttons checks the pictures for both.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
source scripts/version.sh
require_packages "${windows_packages[@]}" "${screenshot_packages[@]}" cmake make
require_japanese_locale

# QORVEX_WINDOWS_BUILD: an already configured cross build folder to use
# instead of the windows preset's.
jobs="$(nproc 2>/dev/null || echo 2)"
if [ -n "${QORVEX_WINDOWS_BUILD:-}" ]; then
  cmake --build "$QORVEX_WINDOWS_BUILD" -j "$jobs" --target Qorvex
  exe="$(cd "$QORVEX_WINDOWS_BUILD" && pwd)/Qorvex.exe"
else
  cmake --preset windows >/dev/null
  cmake --build --preset windows -j "$jobs" --target Qorvex
  exe="$(pwd)/build/windows/Qorvex.exe"
fi

title="$(qorvex_window_title)"
work="$(pwd)/build/screenshots"
mkdir -p "$work" docs
steps="$work/screenshot_steps.exe"
x86_64-w64-mingw32-g++-posix -static -O1 -finput-charset=UTF-8 -fexec-charset=CP932 -I . \
  -o "$steps" scripts/screenshot_steps.cpp

# A prefix of its own: a copy of Qorvex running elsewhere (the tests, the run
# command) would otherwise be brought to the front instead of starting.
export QORVEX_WINEPREFIX="${QORVEX_WINEPREFIX:-$(pwd)/build/wineprefix-screenshots}"
source scripts/wine.sh

finish() {
  timeout 20 wineserver -w 2>/dev/null || wineserver -k 2>/dev/null || true
  stop_virtual_display
}
# The prefix is left at 96 DPI whichever way the script ends.
finish_at_96_dpi() {
  set_display_dpi 96 || true
  finish
}
# A screen where the stage window has room beside the main window.
start_virtual_display 1920x1080
trap finish_at_96_dpi EXIT
prepare_wine_prefix
# Wine reads the fonts of the prefix's Fonts folder at every start; Debian's
# Wine does not find Marlett where fonts-wine puts it.
cp /usr/share/wine/fonts/marlett.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
# The 8th edition's screenshots come from plain starts, at 96 DPI.
forget_saved_edition
set_display_dpi 96

# Wine draws the window frames and captions itself on a desktop of its own;
# every program of one desktop name shares it.
desktop="/desktop=QorvexScreenshots,1920x1080"

# start_program [SWITCHES...]: Qorvex on the desktop, waited for (at most 60
# seconds), so that the steps join its desktop rather than race to create it.
start_program() {
  wine explorer "$desktop" "$exe" "$@" &
  program=$!
  wait_for_main_window "$title"
}

# run_step STEP: presses the buttons of the step; prints the rectangles.
run_step() {
  timeout 60 wine explorer "$desktop" "$steps" "$1" | tr -d '\r'
}

# shoot NAME RECTANGLES: the screen cut to the bounding box of the windows.
shoot() {
  local name="$1" rectangles="$2"
  local crop
  crop="$(echo "$rectangles" | awk '
    { if (NR == 1 || $2 < l) l = $2; if (NR == 1 || $3 < t) t = $3
      if (NR == 1 || $2 + $4 > r) r = $2 + $4; if (NR == 1 || $3 + $5 > b) b = $3 + $5 }
    END { if (NR == 0) exit 1; printf "%dx%d+%d+%d", r - l, b - t, l, t }')" || {
    echo "No window to cut out for $name" >&2
    exit 1
  }
  import -window root "$work/screen.png"
  convert "$work/screen.png" -crop "$crop" +repage -strip "docs/$name.png"
  echo "docs/$name.png ($crop)"
}

end_program() {
  run_step exit >/dev/null
  wait "$program" || true
}

start_program
shoot main-window-size-pane "$(run_step start)"
shoot main-window-t-pane "$(run_step t)"
shoot main-window-n-pane "$(run_step n)"
shoot main-window-m-pane "$(run_step m)"
end_program

# The stage window after one case, from a fresh start.
start_program
shoot stage-window "$(run_step road)"
end_program

# The 9th edition, chosen for these starts alone ("/E=9" saves nothing).
start_program /E=9
shoot main-window-9th-n-pane "$(run_step n)"
shoot main-window-9th-m-pane "$(run_step m)"
end_program

# T1b N1 M0, IIA in the 9th: the sizes of the road, N1 and M0 pre-selected.
start_program /E=9 /N=N1 /M=M0
shoot stage-window-9th "$(run_step road)"
end_program

# At 150 % the main window is 1.5 times as large: a larger screen and desktop
# hold it. Wine reads the scale when a program starts.
finish
start_virtual_display 1920x1200
set_display_dpi 144
desktop="/desktop=QorvexScreenshots150,1920x1200"
start_program
shoot main-window-150-percent "$(run_step t)"
end_program
