// What a screen reader asks a control: its name and its state. The boxes
// have no text of their own (their labels are painted beside them) and the
// edits are named by painted captions, so each control answers WM_GETOBJECT
// with an object of the program's own, which names it as the window paints
// it and tells whether a box is ticked.
#pragma once

#include <windows.h>

#include "support/text.h"

namespace qorvex {

// Makes the control answer a screen reader with the name given; an empty
// name leaves it the control's own text (a button's caption). Called again,
// it changes the name.
void AnswerForScreenReaders(HWND control, const Text& name);

}  // namespace qorvex
