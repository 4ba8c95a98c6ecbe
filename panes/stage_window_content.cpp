#include "panes/stage_window_content.h"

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

const char* const foundMark = "** ";

void drawStage(const Staging& staging, Port& port, int x, int row, const Text& text, TextColour colour) {
    port.drawText(StageSurface, x, stageRowPosition(*staging.edition, row), text, colour);
}

}  // namespace

int stageRowPosition(const Edition& edition, int row) {
    return edition.stageListTop + edition.stageRowHeight * (row - 1);
}

void DrawStageList(const Staging& staging, Port& port) {
    const StageRow* rows = staging.stageTable.stageRows;
    Text previousLabel;
    const Edition& edition = *staging.edition;
    for (int row = 1; row <= edition.stageRowCount; row++) {
        // A stage spanning several rows is named on its first row only.
        if (!textEquals(rows[row].stage, previousLabel))
            drawStage(staging, port, stageLabelX, row, rows[row].stage, black);
        previousLabel = rows[row].stage;
        drawStage(staging, port, tCellX, row, rows[row].t, black);
        drawStage(staging, port, nCellX, row, rows[row].n, black);
    }
    // Only the M1 rows show their M cell in the list.
    for (int row = edition.lastM0StageRow + 1; row <= edition.stageRowCount; row++)
        drawStage(staging, port, mCellX, row, rows[row].m, black);
}

StageWindowPainter::StageWindowPainter(const Staging& staging, Port& port) : staging(staging), port(port) {}

void StageWindowPainter::MarkMatch(int row, StageColumn column) {
    const StageRow& stageRow = staging.stageTable.stageRows[row];
    if (column == TColumn)
        drawStage(staging, port, tCellX, row, stageRow.t, red);
    else
        drawStage(staging, port, nCellX, row, stageRow.n, red);
}

void StageWindowPainter::MarkFound(int row, unsigned cells) {
    const StageRow& stageRow = staging.stageTable.stageRows[row];
    Text markedLabel = joinText(foundMark, stageRow.stage);
    if ((cells & TCell) == 0) {
        // The M pass: the row matched on its M cell alone.
        drawStage(staging, port, mCellX, row, stageRow.m, magenta);
        drawStage(staging, port, mFoundLabelX, row, markedLabel, magenta);
        return;
    }
    drawStage(staging, port, tnFoundLabelX, row, markedLabel, magenta);
    drawStage(staging, port, tCellX, row, stageRow.t, magenta);
    drawStage(staging, port, nCellX, row, stageRow.n, magenta);
    drawStage(staging, port, mCellX, row, stageRow.m, magenta);
}

void PaintStageWindow(const Staging& staging, Port& port) {
    DrawStageList(staging, port);
    // The lookup is repeated for its marks only, on a copy: the stage, the
    // result box and the clipboard are the last Stage command's, and the
    // user may have copied or edited something else since.
    Staging lookedUp = staging;
    StageWindowPainter painter(lookedUp, port);
    LookUpStage(lookedUp, painter);
}

}  // namespace qorvex
