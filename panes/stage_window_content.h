// What the stage window paints: the stage list and the marks of the last
// Stage command's lookup.
#pragma once

#include <vector>

#include "staging/catalogue.h"
#include "support/port.h"

namespace qorvex {

// y of a place of the edition's stage list in the stage window, 1 first.
int stageRowPosition(const Edition& edition, int place);

// Every text of the stage window in the order it is painted, each later one
// over any earlier one in its place: the whole list black, then the single
// T and N matches red, then the found row magenta. The list holds each stage
// group's rows together under its one label, in the table's order, the
// groups in the order of their first rows; where the table holds every
// group's rows together, as the published tables do, a row's place is its
// row. Read from the case alone, so that a repaint shows exactly what the
// Stage command found.
std::vector<ColouredText> stageWindowTexts(const Staging& staging);

// The stage window's caption: "stageWnd", and the case ID when the calling
// program gave one ("stageWnd　症例ID：12345").
Text stageWindowCaption(const Staging& staging);

// A rectangle of the screen in pixels; right and bottom lie just outside it.
struct ScreenRectangle {
    int left;
    int top;
    int right;
    int bottom;
};

struct ScreenPoint {
    int x;
    int y;
};

// Where the stage window, width x height, opens beside a main window at
// mainWindow on a monitor with that work area, level with the main window's
// top: on its right when the work area has room there, else on its left,
// else 100 pixels right of its left edge, scaled to the main window's DPI.
// Then moved into the work area, its top left corner first when it is
// larger. Everything in pixels of the screen.
ScreenPoint stageWindowPlace(const ScreenRectangle& mainWindow, int width, int height,
                             const ScreenRectangle& workArea, int mainWindowDpi);

}  // namespace qorvex
