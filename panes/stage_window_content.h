// The stage window's list and the marks the lookup draws on it.
#pragma once

#include "staging/catalogue.h"
#include "staging/stage_lookup.h"
#include "support/port.h"

namespace qorvex {

// y of a stage table row of the edition in the stage window.
int stageRowPosition(const Edition& edition, int row);

// Draws the whole stage table, black, through the stage window's context.
void DrawStageList(const Staging& staging, Port& port);

// Draws the lookup's marks through the stage window's context: single
// matches red, the found row magenta.
class StageWindowPainter : public MarkPainter {
public:
    StageWindowPainter(const Staging& staging, Port& port);
    void MarkMatch(int row, StageColumn column) override;
    void MarkFound(int row, unsigned cells) override;

private:
    const Staging& staging;
    Port& port;
};

// What the stage window's paint does: the list and the marks of the last
// Stage command's categories. It changes nothing else: no state, no result
// box, no clipboard.
void PaintStageWindow(const Staging& staging, Port& port);

}  // namespace qorvex
