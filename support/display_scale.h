// Every place, size and font height of the windows is written for 96 DPI;
// a window shows them scaled to its own DPI.
#pragma once

namespace qorvex {

const int designDpi = 96;

// A control's place in its parent's client area at 96 DPI: its corner and
// its size.
struct ControlPlace {
    int x;
    int y;
    int width;
    int height;
};

// The value, given at 96 DPI, in pixels of a window of the DPI, rounded to
// the nearest pixel (halves away from zero), as MulDiv rounds.
int scaled(int value, int dpi);

}  // namespace qorvex
