// Pixel checks of the end-to-end scenarios: an area of a window's client
// area waited for until it shows enough pixels of a colour.
#pragma once

#include "tests/e2e/qorvex_screen.h"

namespace e2e {

struct Area {
    const char* what;
    int x;
    int y;
    int width;
    int height;
};

// Waits (the window may not have painted yet, at most 10 s) until the area
// shows at least atLeast pixels that pass wanted, and none that pass
// forbidden (when given).
void ExpectColour(Context& context, HWND window, const Area& area, bool (*wanted)(COLORREF), int atLeast,
                  bool (*forbidden)(COLORREF), const char* colourName);
// Waits (a change may not have reached the screen yet, at most 10 s) until
// the area shows no pixel that passes forbidden.
void ExpectNone(Context& context, HWND window, const Area& area, bool (*forbidden)(COLORREF),
                const char* colourName);
// Neither black nor white nor the grey of smoothed text edges.
bool IsNotBlackOrWhite(COLORREF colour);

}  // namespace e2e
