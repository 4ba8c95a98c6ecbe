// The stage window's list and marks, and the stage command's steps up to the
// lookup.
#pragma once

#include "staging/catalogue.h"
#include "staging/stage_lookup.h"
#include "support/port.h"

namespace qorvex {

// y of a stage table row in the stage window.
int stageRowPosition(int row);

// Draws the whole stage table, black, through the stage window's context.
void DrawStageList(const Staging& staging, Port& port);

// Draws the lookup's marks through the stage window's context: single
// matches red, the found row magenta.
class StageWindowPainter : public MarkPainter {
public:
    StageWindowPainter(const Staging& staging, Port& port);
    void MarkMatch(int row, StageColumn column);
    void MarkFound(int row, unsigned cells);

private:
    const Staging& staging;
    Port& port;
};

// The stage lookup with its marks on the stage window, then the result text,
// as every lookup is followed.
void LookUpAndComposeResult(Staging& staging, Port& port);

// What the stage window's paint does: the list, the lookup with its marks,
// the result text.
void PaintStageWindow(Staging& staging, Port& port);

// The stage command up to its lookup: reads the highest ticked category box
// of each group, refuses missing input or a ticked NX with a message, then
// runs the lookup with its marks and composes the result. The categories are
// stored only when no message ends the command. Returns whether the lookup
// ran; the caller then toggles the stage window.
bool StageCommand(Staging& staging, Port& port);

}  // namespace qorvex
