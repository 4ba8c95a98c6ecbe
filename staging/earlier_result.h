// What keeps an earlier result from being pasted as the case's own: a
// result of the program left on the clipboard is taken off it whenever the
// case on screen has none to give (a refused Stage, a new case).
#pragma once

#include "support/port.h"

namespace qorvex {

// Empties a clipboard that holds a result of the program, from this copy or
// an earlier one, and leaves any other content alone. While another program
// holds the clipboard open it is tried again for about a second; when a
// result still stays on it, the user is told.
void forgetEarlierResult(Port& port);

}  // namespace qorvex
