// The staging half of the Stage command: the categories read from the main
// window's category boxes, the refusals, the lookup and the result text.
#pragma once

#include "staging/catalogue.h"
#include "support/messages.h"
#include "support/port.h"

namespace qorvex {

// The categories a Stage command would stage now: the highest ticked
// category box of each group (a lone T2 staged as T2a), or why it refuses
// (missing input, a ticked NX), checked M, T, NX, N in that order.
struct StageReading {
    int tCategoryRow;
    int nCategoryRow;
    int mCategoryRow;
    bool refused;
    MessageName refusal;  // why, when refused
};
StageReading readStageCategories(const Staging& staging, Port& port);

// Reads the categories and refuses with a message (taking any earlier
// result off the clipboard first), or stores the categories and runs the
// lookup and the result text. The categories are stored only when no
// message ends the command. The lookup runs once; its match goes into the
// case, the result text into the result box and onto the clipboard
// (showAndCopyResult). Returns whether the lookup ran; the caller then
// toggles the stage window, which paints the match.
bool StageCommand(Staging& staging, Port& port);

// A refused Stage command: the case keeps no stage, the clipboard no result
// of the program, and the message (OK, question icon, owner the main
// window) says why.
void refuseStage(Staging& staging, Port& port, MessageName refusal);

// After a command that may have changed the case: when the result the last
// Stage copied is no longer what a Stage would give now, it is withdrawn
// (withdrawResult) and true returned; the caller then hides the stage window.
bool withdrawStaleResult(Staging& staging, Port& port);

// The case keeps no stage (the stage window shows none as its own), the
// result box no longer shows the result copied, any result of the program
// is taken off the clipboard and the case's result file is deleted.
void withdrawResult(Staging& staging, Port& port);

// After a Stage command that found no stage group, and after the stage
// window has been shown or hidden: tells the user why, naming the T and N
// read, and what to do. Nothing when a group was found.
void tellWhyNoStage(const Staging& staging, Port& port);

}  // namespace qorvex
