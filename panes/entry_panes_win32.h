// The pane area of the main window: one entry pane at a time, built afresh
// from the case whenever it is asked for.
#pragma once

#include <windows.h>

#include "panes/pane_content.h"

namespace qorvex {

// Handle and kind of the pane on show; NULL and NoPane until the first pane.
extern HWND currentPane;
extern Pane paneOnShow;

// Does nothing but pass every message on: the pane class's procedure until
// a pane puts its own in place.
LRESULT CALLBACK PaneClassProcedure(HWND pane, UINT message, WPARAM wParam, LPARAM lParam);

// Destroys the pane on show and shows the given one, 580 x 394 at (0, 60).
void ShowPane(Pane pane);

}  // namespace qorvex
