// What keeps an earlier result from being pasted, or read by the calling
// program, as the case's own: a result of the program left on the clipboard
// is taken off it, and the case's result file deleted, whenever the case on
// screen has none to give (a start, a refused Stage, a new case, a change
// after a Stage). A result file that a reader held while it was deleted is
// tried again at every later command and at close, whatever case is open,
// until it is gone.
#pragma once

#include "staging/catalogue.h"
#include "support/port.h"

namespace qorvex {

// Empties a clipboard that holds a result of the program, from this copy or
// an earlier one, and leaves any other content alone. While another program
// holds the clipboard open it is tried again for about a second; when a
// result still stays on it, the user is told. Then deletes the case's result
// file (forgetResultFile).
void forgetEarlierResult(Staging& staging, Port& port);

// Deletes the result file the calling program named ("/O="), if it named
// one. While a reader holds the file open it is tried again for about half a
// second; when the file stays, it is kept among the result files left to
// delete and the user is told what that means for the record, once: not
// again while it stays.
void forgetResultFile(Staging& staging, Port& port);

// Before every command: each result file left to delete is tried once more,
// without a wait or a word; one that has gone leaves the list.
void retryUndeletedResultFiles(Staging& staging, Port& port);

// The case's own result has just been written to the path: a file left to
// delete there is no earlier result any more and leaves the list.
void resultFileWritten(Staging& staging, const Text& path);

// At close: each result file left to delete is tried again for about half a
// second; the user is told of those that stay, which are then left to the
// calling program.
void forgetUndeletedResultFilesAtClose(Staging& staging, Port& port);

// Whether two paths name the same file as Windows reads them: letters of
// either case and either separator alike.
bool sameResultFilePath(const Text& first, const Text& second);

}  // namespace qorvex
