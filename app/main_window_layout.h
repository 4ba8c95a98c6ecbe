// Where everything of the main window stands, at 96 DPI: each control's
// place, and what follows from them, the pane area's height, the white band
// and the client area. The shell scales each place with `scaled`.
#pragma once

#include <vector>

#include "staging/catalogue.h"
#include "support/display_scale.h"

namespace qorvex {

// A control of the main window's table, known by its control ID, at its
// place.
struct PlacedControl {
    int id;
    ControlPlace place;
};

struct MainWindowLayout {
    // The controls of the window's table: the buttons of the top strip, the
    // frame around the pane buttons and the result box.
    std::vector<PlacedControl> controls;
    // Where the pane on show stands: from under the top strip down to the
    // result box.
    ControlPlace paneArea;
    // The box of each category row of the edition, row 1 first.
    std::vector<ControlPlace> categoryBoxes;
    // The white band under the pane area, the result box and the category
    // rows.
    int whiteBandTop;
    int whiteBandBottom;
    // The client area, which holds the white band and a margin below it.
    int clientWidth;
    int clientHeight;
};

// The main window laid out for the edition.
MainWindowLayout mainWindowLayout(const Edition& edition);

// The place of the table's control with that ID; all zero for an ID the
// table does not hold.
ControlPlace controlPlace(const MainWindowLayout& layout, int id);

// What a window's non-client frame (its borders and caption) adds to its
// client area's width and height, in pixels of some DPI.
struct NonClientFrame {
    int width;
    int height;
};

// The main window's size in pixels of a window of the DPI, around the
// client area of the edition's layout: its size at 96 DPI (the client area
// in the frame of 96 DPI) scaled, as Windows scales a window; larger where
// the frame at the DPI takes more than that leaves, so that the client area
// always holds the whole layout. A start, a new case, an edition switch and
// a hand-over all give it this size.
struct WindowSize {
    int width;
    int height;
};
WindowSize mainWindowSize(const Edition& edition, int dpi, const NonClientFrame& frameAt96,
                          const NonClientFrame& frameAtDpi);

}  // namespace qorvex
