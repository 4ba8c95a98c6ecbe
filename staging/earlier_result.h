// What keeps an earlier result from being pasted, or read by the calling
// program, as the case's own: a result of the program left on the clipboard
// is taken off it, and the case's result file deleted, whenever the case on
// screen has none to give (a start, a refused Stage, a new case, a change
// after a Stage).
#pragma once

#include "staging/catalogue.h"
#include "support/port.h"

namespace qorvex {

// Empties a clipboard that holds a result of the program, from this copy or
// an earlier one, and leaves any other content alone. While another program
// holds the clipboard open it is tried again for about a second; when a
// result still stays on it, the user is told. Then deletes the case's result
// file (forgetResultFile).
void forgetEarlierResult(const Staging& staging, Port& port);

// Deletes the result file the calling program named ("/O="), if it named
// one. While a reader holds the file open it is tried again for about half a
// second; when the file stays, the user is told what that means for the
// record.
void forgetResultFile(const Staging& staging, Port& port);

}  // namespace qorvex
