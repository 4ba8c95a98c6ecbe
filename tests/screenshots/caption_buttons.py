#!/usr/bin/env python3
"""The screenshots show the caption buttons as Windows draws them, with the
Marlett font (without it Wine writes the letters "0 1 r" in their place),
and the stage window beside the main window.

Each screenshot that the guide or the README shows must hold the stored
pictures of the buttons (tests/screenshots/*.png, cut from screenshots made
by scripts/screenshots.sh), pixel for pixel; a pixel of the active caption's
colour in a stored picture (the gap between two buttons) may be of any
colour, since an inactive caption is grey. In a picture of the stage window
the stage window's close button lies right of the main window.

Usage: caption_buttons.py SOURCE_ROOT
"""

import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import png_pixels  # noqa: E402

ACTIVE_CAPTION = bytes((50, 150, 250))
MAIN_WINDOW_WIDTH = 994
# What each screenshot holds: (stored picture, how many times at least).
MAIN_96 = ("caption-buttons-96dpi.png", 1)
SCREENSHOTS = {
    "main-window-size-pane.png": [MAIN_96],
    "main-window-t-pane.png": [MAIN_96],
    "main-window-n-pane.png": [MAIN_96],
    "main-window-m-pane.png": [MAIN_96],
    "main-window-9th-n-pane.png": [MAIN_96],
    "main-window-9th-m-pane.png": [MAIN_96],
    # The main window's close button and the stage window's.
    "stage-window.png": [MAIN_96, ("close-button-96dpi.png", 2)],
    "stage-window-9th.png": [MAIN_96, ("close-button-96dpi.png", 2)],
    "main-window-150-percent.png": [("caption-buttons-144dpi.png", 1)],
}
STAGE_WINDOW_PICTURES = ("stage-window.png", "stage-window-9th.png")
IMAGE = re.compile(r"!\[[^\]]*\]\((?:docs/)?([^)\s]*\.png)\)")


def places(picture, patch):
    """Where PATCH lies in PICTURE (each (width, height, rows)), its pixels
    of the active caption's colour taken as any colour."""
    width, height, rows = picture
    patch_width, patch_height, patch_rows = patch
    # The first run of pixels of the patch's first row that are not of the caption's colour.
    first = patch_rows[0]
    start = next(x for x in range(patch_width) if first[3 * x : 3 * x + 3] != ACTIVE_CAPTION)
    end = start
    while end < patch_width and first[3 * end : 3 * end + 3] != ACTIVE_CAPTION:
        end += 1
    anchor = first[3 * start : 3 * end]
    found = []
    for y in range(height - patch_height + 1):
        position = rows[y].find(anchor)
        while position >= 0:
            if position % 3 == 0:
                x = position // 3 - start
                if 0 <= x <= width - patch_width and matches(rows, x, y, patch):
                    found.append((x, y))
            position = rows[y].find(anchor, position + 1)
    return found


def matches(rows, x, y, patch):
    patch_width, patch_height, patch_rows = patch
    for dy in range(patch_height):
        line = rows[y + dy][3 * x : 3 * (x + patch_width)]
        wanted = patch_rows[dy]
        for dx in range(patch_width):
            pixel = wanted[3 * dx : 3 * dx + 3]
            if pixel != ACTIVE_CAPTION and line[3 * dx : 3 * dx + 3] != pixel:
                return False
    return True


def shown_screenshots(root):
    names = []
    for document in ("README.md", os.path.join("docs", "guide-ja.md")):
        with open(os.path.join(root, document), encoding="utf-8") as file:
            names += IMAGE.findall(file.read())
    return sorted(set(names))


def faults(root, folder=None):
    """What is wrong with the screenshots in FOLDER (docs/ of ROOT)."""
    folder = folder or os.path.join(root, "docs")
    here = os.path.dirname(os.path.abspath(__file__))
    found = []
    for name in shown_screenshots(root):
        if name not in SCREENSHOTS:
            found.append(f"{name} is shown but not checked here: add what it holds to SCREENSHOTS")
    for name, wanted in SCREENSHOTS.items():
        try:
            picture = png_pixels.read_rgb(os.path.join(folder, name))
        except (OSError, ValueError) as error:
            found.append(f"{name}: {error}; make it with bash scripts/screenshots.sh")
            continue
        for patch_name, count in wanted:
            patch = png_pixels.read_rgb(os.path.join(here, patch_name))
            where = places(picture, patch)
            if len(where) < count:
                found.append(
                    f"{name} holds {patch_name} {len(where)} times, wanted {count}: the caption buttons are not"
                    " drawn as Windows draws them (Marlett missing?); make it with bash scripts/screenshots.sh"
                )
            elif name in STAGE_WINDOW_PICTURES and patch_name.startswith("close") and max(where)[0] < MAIN_WINDOW_WIDTH:
                found.append(f"{name}: the stage window is not beside the main window (its close button at {max(where)})")
    return found


def main(arguments):
    if len(arguments) != 1:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    found = faults(arguments[0])
    for fault in found:
        print(fault, file=sys.stderr)
    if found:
        return 1
    print(f"the caption buttons of {len(SCREENSHOTS)} screenshots are drawn as Windows draws them")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
