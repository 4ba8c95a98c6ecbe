// One copy of the program at a time: the first copy leaves its main window
// handle in a named mapping, and a later copy brings that window forward.
#pragma once

#include <windows.h>

namespace qorvex {

// The mapping handle for the first copy; none (NULL) when another copy runs
// or the mapping cannot be made, after bringing the other copy forward.
HANDLE SingleInstanceGuard(HWND window, const char* name);

// Shows and restores the window and puts it in front, not topmost.
void BringToFront(HWND window);

// The first copy's mapping, open until its main window is destroyed.
extern HANDLE guardMapping;

}  // namespace qorvex
