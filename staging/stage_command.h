// The staging half of the Stage command: the categories read from the main
// window's category boxes, the refusals, the lookup and the result text.
#pragma once

#include "staging/catalogue.h"
#include "staging/stage_lookup.h"
#include "support/port.h"

namespace qorvex {

// The stage lookup with its marks through the painter, then the result
// text, as every lookup is followed.
void LookUpAndComposeResult(Staging& staging, Port& port, MarkPainter& painter);

// Reads the highest ticked category box of each group (T2 staged as T2a),
// refuses missing input or a ticked NX with a message (taking any earlier
// result off the clipboard first), then stores the
// categories and runs the lookup and the result text. The categories are
// stored only when no message ends the command. Returns whether the lookup
// ran; the caller then toggles the stage window.
bool StageCommand(Staging& staging, Port& port, MarkPainter& painter);

// After a Stage command that found no stage group, and after the stage
// window has been shown or hidden: tells the user why, naming the T and N
// read, and what to do. Nothing when a group was found.
void TellWhyNoStage(const Staging& staging, Port& port);

}  // namespace qorvex
