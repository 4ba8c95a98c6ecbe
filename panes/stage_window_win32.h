// The stage window: the stage table with the lookup's marks, shown beside
// the main window by the Stage command.
#pragma once

#include <windows.h>

namespace qorvex {

LRESULT CALLBACK StageWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// The main window's Stage command: the lookup, then the window shown at the
// main window's top, 100 pixels right of its left edge, or hidden again.
void StageButtonCommand();

}  // namespace qorvex
