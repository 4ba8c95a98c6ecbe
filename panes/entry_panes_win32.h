// The pane area of the main window: one entry pane at a time, built afresh
// from the case whenever it is asked for.
#pragma once

#include <windows.h>

#include "support/text.h"

namespace qorvex {

// Handle and name of the pane on show; empty until the first pane.
extern HWND currentPane;
extern Text currentPaneName;

// Does nothing but pass every message on: the pane class's procedure until
// a pane puts its own in place.
LRESULT CALLBACK PaneClassProcedure(HWND pane, UINT message, WPARAM wParam, LPARAM lParam);

// Creates the named pane in parent and has it build itself; NULL for a name
// that is none of the four.
HWND CreatePaneByName(HWND parent, const Text& name);

// Destroys the pane on show and shows the named one, 580 x 380 at (0, 60).
void ShowPane(const Text& name);

}  // namespace qorvex
