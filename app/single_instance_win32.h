// One copy of the program at a time: the first copy leaves its main window
// handle in a named mapping, and a later copy brings that window forward.
#pragma once

#include <windows.h>

#include "panes/scoped_win32.h"
#include "support/text.h"

namespace qorvex {

// True when this copy carries on as the first; the mapping it then keeps
// open goes into mapping, which holds none when the mapping cannot be made (another
// program's object may bear the name): the guard is then not in force.
// False when another copy runs; that copy's window has been brought forward,
// that copy let take the foreground, and the window goes into
// firstCopyWindow.
bool SingleInstanceGuard(HWND window, const char* name, ScopedHandle& mapping, HWND& firstCopyWindow);

// Sends the command line, the caller's UTF-8, to the first copy's window
// (WM_COPYDATA with the hand-over identifier, from window). Waits a few
// seconds at most, and not at all for a window whose thread has stopped
// answering. True when the first copy took it.
bool HandOverCommandLine(HWND firstCopyWindow, HWND window, const Text& commandLine);

}  // namespace qorvex
