/*
 * Fills one StageMatch from the stage table, whose rows count from 1 with the M0 rows first. A hit
 * on M ends the lookup with no T or N matches noted; otherwise T and N are compared.
 */
#include "staging/stage_lookup.h"

namespace qorvex {

namespace {

bool findM1Row(const Staging& staging, StageMatch& match) {
    const StageRow* rows = staging.stageTable.stageRows;
    const Edition& edition = *staging.edition;
    for (int row = edition.stageRowCount; row > edition.lastM0StageRow; row--) {
        if (rows[row].m != staging.state.mCategory) continue;
        match.foundRow = row;
        match.foundCells = MCell | StageLabelCell;
        return true;
    }
    return false;
}

void findTNRow(const Staging& staging, StageMatch& match) {
    const StagingState& state = staging.state;
    const StageRow* rows = staging.stageTable.stageRows;
    for (int row = staging.edition->lastM0StageRow; row >= 1; row--) {
        match.tMatches[row] = rows[row].t == state.tCategory;
        match.nMatches[row] = rows[row].n == state.nCategory;
        // The loop has no early exit, since lower rows still need their matches noted. The test of
        // foundRow against 0 keeps the first hit from being overwritten.
        if (match.tMatches[row] && match.nMatches[row] && match.foundRow == 0) {
            match.foundRow = row;
            match.foundCells = StageLabelCell | TCell | NCell | MCell;
        }
    }
}

}  // namespace

StageMatch LookUpStage(const Staging& staging) {
    StageMatch match;
    if (!findM1Row(staging, match)) findTNRow(staging, match);
    return match;
}

}  // namespace qorvex
