#include "staging/stage_lookup.h"

namespace qorvex {

namespace {

// An M1 row decides the stage by its M cell alone, whatever T and N are.
bool findM1Row(Staging& staging, MarkPainter& painter) {
    StagingState& state = staging.state;
    const StageRow* rows = staging.stageTable.stageRows;
    const Edition& edition = *staging.edition;
    for (int row = edition.stageRowCount; row > edition.lastM0StageRow; row--) {
        if (!textEquals(rows[row].m, state.mCategory)) continue;
        painter.MarkFound(row, MCell | StageLabelCell);
        state.stageText = rows[row].stage;
        state.stageFound = true;
        return true;
    }
    return false;
}

// Every row whose T or N fits is marked, also below the found row, so the
// user sees where each category stands in the table.
void findTNRow(Staging& staging, MarkPainter& painter) {
    StagingState& state = staging.state;
    const StageRow* rows = staging.stageTable.stageRows;
    for (int row = staging.edition->lastM0StageRow; row >= 1; row--) {
        bool tMatch = textEquals(rows[row].t, state.tCategory);
        if (tMatch) painter.MarkMatch(row, TColumn);
        bool nMatch = textEquals(rows[row].n, state.nCategory);
        if (nMatch) painter.MarkMatch(row, NColumn);
        if (tMatch && nMatch && !state.stageFound) {
            state.stageText = rows[row].stage;
            state.stageFound = true;
            painter.MarkFound(row, StageLabelCell | TCell | NCell | MCell);
        }
    }
}

}  // namespace

void LookUpStage(Staging& staging, MarkPainter& painter) {
    staging.state.stageFound = false;
    if (findM1Row(staging, painter)) return;
    findTNRow(staging, painter);
}

}  // namespace qorvex
