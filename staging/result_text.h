// The five-line result text: stage, size, T, N and M lines, shown in the
// result box and copied to the clipboard for the report.
#pragma once

#include "staging/catalogue.h"
#include "support/port.h"

namespace qorvex {

// Each rebuilds its line of the state and shows it alone in the result box.
void ComposeSizeLine(Staging& staging, Port& port);
void ComposeTLine(Staging& staging, Port& port);
void ComposeNLine(Staging& staging, Port& port);
void ComposeMLine(Staging& staging, Port& port);

// Rebuilds all lines and the stage line (after a lookup), shows the text
// and copies it to the clipboard (CopyResultToClipboard).
void ComposeResult(Staging& staging, Port& port);

// The part of the text after its last ASCII space; empty without a space.
Text TextAfterLastSpace(const Text& text);

// Copies the text, once more at once if the first copy did not take, then
// again after short waits for about a second; tells the user when the copy
// never took, so that no earlier result is pasted unknowingly.
void CopyResultToClipboard(Port& port, const Text& text);

}  // namespace qorvex
