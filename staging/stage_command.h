// The staging half of the Stage command: the categories read from the main
// window's category boxes, the refusals, the lookup and the result text.
#pragma once

#include "staging/catalogue.h"
#include "support/port.h"

namespace qorvex {

// Reads the highest ticked category box of each group (T2 staged as T2a),
// refuses missing input or a ticked NX with a message (taking any earlier
// result off the clipboard first), then stores the
// categories and runs the lookup and the result text. The categories are
// stored only when no message ends the command. The lookup runs once; its
// match goes into the case, the result text into the result box and onto
// the clipboard (showAndCopyResult). Returns whether the lookup ran; the
// caller then toggles the stage window, which paints the match.
bool StageCommand(Staging& staging, Port& port);

// After a Stage command that found no stage group, and after the stage
// window has been shown or hidden: tells the user why, naming the T and N
// read, and what to do. Nothing when a group was found.
void tellWhyNoStage(const Staging& staging, Port& port);

}  // namespace qorvex
