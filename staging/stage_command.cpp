#include "staging/stage_command.h"

#include "staging/earlier_result.h"
#include "staging/result_text.h"
#include "staging/stage_lookup.h"

namespace qorvex {

namespace {

// The highest ticked category box from last down to first, or 0.
int highestTickedCategory(Port& port, int first, int last) {
    for (int row = last; row >= first; row--)
        if (port.isTicked(CategoryBox, row)) return row;
    return 0;
}

StageReading refusal(StageReading reading, MessageName why) {
    reading.refused = true;
    reading.refusal = why;
    return reading;
}

// The categories of the reading into the case, and where the lookup finds
// them.
void stageReading(Staging& staging, const StageReading& reading) {
    StagingState& state = staging.state;
    state.tCategory = reading.tCategoryRow;
    state.nCategory = reading.nCategoryRow;
    state.mCategory = reading.mCategoryRow;
    state.stageMatch = LookUpStage(staging);
}

}  // namespace

StageReading readStageCategories(const Staging& staging, Port& port) {
    const Edition& edition = *staging.edition;
    StageReading reading = {0, 0, 0, false, MNotTickedRefusal};
    reading.mCategoryRow = highestTickedCategory(port, edition.firstMCategoryRow, edition.lastMCategoryRow);
    if (reading.mCategoryRow == 0) return refusal(reading, MNotTickedRefusal);
    reading.tCategoryRow = highestTickedCategory(port, firstTCategoryRow, lastTCategoryRow);
    if (reading.tCategoryRow == 0) return refusal(reading, TNotTickedRefusal);
    // T2 has no stage row of its own; it is staged as T2a, without a tick
    // of T2a that the clinician did not make and that would outlive T2.
    if (reading.tCategoryRow == t2CategoryRow) reading.tCategoryRow = t2aCategoryRow;
    if (staging.catalogue.nRows[edition.nxRow].ticked) return refusal(reading, NxTickedRefusal);
    reading.nCategoryRow = highestTickedCategory(port, edition.firstNCategoryRow, edition.lastNCategoryRow);
    if (reading.nCategoryRow == 0) return refusal(reading, NNotTickedRefusal);
    return reading;
}

void refuseStage(Staging& staging, Port& port, MessageName refusal) {
    withdrawResult(staging, port);
    showMessage(port, MainWindowOwner, refusal);
}

bool StageCommand(Staging& staging, Port& port) {
    showResultText(staging, port, "stage: ");
    // The categories are gathered first and stored only when the command
    // goes through: a refused command must not leave a stage behind for the
    // next repaint of the stage window to report.
    StageReading reading = readStageCategories(staging, port);
    if (reading.refused) {
        refuseStage(staging, port, reading.refusal);
        return false;
    }
    stageReading(staging, reading);
    showAndCopyResult(staging, port);
    return true;
}

bool withdrawStaleResult(Staging& staging, Port& port) {
    if (staging.state.copiedResult.empty()) return false;
    StageReading reading = readStageCategories(staging, port);
    if (!reading.refused) {
        // Staged for a moment, as a Stage would stage it, then put back.
        StagingState& state = staging.state;
        int tCategory = state.tCategory, nCategory = state.nCategory, mCategory = state.mCategory;
        StageMatch match = state.stageMatch;
        stageReading(staging, reading);
        bool same = ComposeResult(staging) == state.copiedResult;
        state.tCategory = tCategory;
        state.nCategory = nCategory;
        state.mCategory = mCategory;
        state.stageMatch = match;
        if (same) return false;
    }
    withdrawResult(staging, port);
    return true;
}

void withdrawResult(Staging& staging, Port& port) {
    StagingState& state = staging.state;
    // The result box could be copied from too: it no longer shows a result
    // that is not the case's.
    if (!state.copiedResult.empty() && state.resultText == state.copiedResult)
        showResultText(staging, port, "");
    state.tCategory = 0;
    state.nCategory = 0;
    state.mCategory = 0;
    state.stageMatch = StageMatch();
    state.copiedResult.clear();
    forgetEarlierResult(staging, port);
}

void tellWhyNoStage(const Staging& staging, Port& port) {
    if (stageFound(staging.state)) return;
    // Why the T and N read have no stage group, and what to do. Only M0
    // comes here: every M1 category has its group whatever T and N are.
    const StagingState& state = staging.state;
    const CategoryRow* categories = staging.categoryTable.categoryRows;
    if (state.tCategory == t1CategoryRow)
        showMessage(port, MainWindowOwner, UndividedT1NoStage);
    else
        showMessage(port, MainWindowOwner, CombinationNoStage, categories[state.tCategory].category,
                    categories[state.nCategory].category);
}

}  // namespace qorvex
