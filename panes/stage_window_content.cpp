#include "panes/stage_window_content.h"

#include "app/result_text.h"

namespace qorvex {

namespace {

const int stageLabelX = 50;
const int tCellX = 120;
const int nCellX = 170;
const int mCellX = 220;
// The found row's "** " label stands a little further left when the T/N
// pass found it than when the M pass did.
const int tnFoundLabelX = 32;
const int mFoundLabelX = 35;

// Only the M1 rows show their M cell in the list.
const int firstM1Row = 33;

const char* const foundMark = "** ";

const int t2CategoryRow = 8;
const int t2aCategoryRow = 9;
const int nxRow = 1;

void drawStage(Port& port, int x, int row, const Text& text, TextColour colour) {
    port.drawText(StageSurface, x, stageRowPosition(row), text, colour);
}

// The highest ticked category box from last down to first, or 0.
int highestTickedCategory(Port& port, int first, int last) {
    for (int row = last; row >= first; row--)
        if (port.isTicked(CategoryBox, row)) return row;
    return 0;
}

void refuse(Port& port, const Text& caption, const Text& text) {
    port.showMessage(MainWindowOwner, caption, text, OkButton, QuestionIcon);
}

}  // namespace

int stageRowPosition(int row) {
    return 18 * row - 8;
}

void DrawStageList(const Staging& staging, Port& port) {
    const StageRow* rows = staging.stageTable.stageRows;
    Text previousLabel;
    for (int row = 1; row <= stageRowCount; row++) {
        // A stage spanning several rows is named on its first row only.
        if (!textEquals(rows[row].stage, previousLabel))
            drawStage(port, stageLabelX, row, rows[row].stage, black);
        previousLabel = rows[row].stage;
        drawStage(port, tCellX, row, rows[row].t, black);
        drawStage(port, nCellX, row, rows[row].n, black);
    }
    for (int row = firstM1Row; row <= stageRowCount; row++) drawStage(port, mCellX, row, rows[row].m, black);
}

StageWindowPainter::StageWindowPainter(const Staging& staging, Port& port) : staging(staging), port(port) {}

void StageWindowPainter::MarkMatch(int row, StageColumn column) {
    const StageRow& stageRow = staging.stageTable.stageRows[row];
    if (column == TColumn)
        drawStage(port, tCellX, row, stageRow.t, red);
    else
        drawStage(port, nCellX, row, stageRow.n, red);
}

void StageWindowPainter::MarkFound(int row, unsigned cells) {
    const StageRow& stageRow = staging.stageTable.stageRows[row];
    Text markedLabel = joinText(foundMark, stageRow.stage);
    if ((cells & TCell) == 0) {
        // The M pass: the row matched on its M cell alone.
        drawStage(port, mCellX, row, stageRow.m, magenta);
        drawStage(port, mFoundLabelX, row, markedLabel, magenta);
        return;
    }
    drawStage(port, tnFoundLabelX, row, markedLabel, magenta);
    drawStage(port, tCellX, row, stageRow.t, magenta);
    drawStage(port, nCellX, row, stageRow.n, magenta);
    drawStage(port, mCellX, row, stageRow.m, magenta);
}

void LookUpAndComposeResult(Staging& staging, Port& port) {
    StageWindowPainter painter(staging, port);
    LookUpStage(staging, painter);
    ComposeResult(staging, port);
}

void PaintStageWindow(Staging& staging, Port& port) {
    DrawStageList(staging, port);
    LookUpAndComposeResult(staging, port);
}

bool StageCommand(Staging& staging, Port& port) {
    const CategoryRow* categories = staging.categoryTable.categoryRows;
    port.setResultText("stage: ");

    // The categories are gathered first and stored only when the command
    // goes through: a refused command must not leave a stage behind for the
    // next repaint of the stage window to report.
    int mRow = highestTickedCategory(port, firstMCategoryRow, lastMCategoryRow);
    if (mRow == 0) {
        refuse(port, "Ｍ 項目", "Ｍ項目の　チェックをして下さい");
        return false;
    }
    const Text& mCategory = categories[mRow].category;

    // T2 has no stage row of its own; it is staged as T2a.
    if (port.isTicked(CategoryBox, t2CategoryRow)) port.setTick(CategoryBox, t2aCategoryRow, true);

    int tRow = highestTickedCategory(port, firstTCategoryRow, lastTCategoryRow);
    if (tRow == 0) {
        refuse(port, "Ｔ 項目", "Ｔ項目　のチェックをして下さい");
        return false;
    }
    const Text& tCategory = categories[tRow].category;

    if (textEquals(staging.catalogue.nRows[nxRow].flag, "1")) {
        refuse(port, "Ｎ 項目", "ＮX　にチェックがされています");
        return false;
    }

    int nRow = highestTickedCategory(port, firstNCategoryRow, lastNCategoryRow);
    if (nRow == 0) {
        refuse(port, "Ｎ 項目", "Ｎ項目　のチェックをして下さい");
        return false;
    }
    const Text& nCategory = categories[nRow].category;

    staging.state.tCategory = tCategory;
    staging.state.nCategory = nCategory;
    staging.state.mCategory = mCategory;
    LookUpAndComposeResult(staging, port);
    return true;
}

}  // namespace qorvex
