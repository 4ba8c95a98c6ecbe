#include "panes/stage_window_content.h"

#include "support/display_scale.h"
#include "support/window_identifiers.h"

namespace qorvex {

namespace {

// The list's first row, and the step from row to row: 18 pixels in the 8th,
// whose 35 rows fill the stage window; 14, the label font's height, in the
// 9th, so that its 43 rows fit in the same window.
const int stageListTop = 10;
const int eighthStageRowHeight = 18;
const int ninthStageRowHeight = 14;

const int stageLabelX = 50;
const int tCellX = 120;
const int nCellX = 170;
const int mCellX = 220;
// The found row's "** " label stands a little further left when the T/N
// pass found it than when the M pass did.
const int tnFoundLabelX = 32;
const int mFoundLabelX = 35;

const char* const foundMark = "** ";

// How far right of the main window's left edge the stage window opens when
// neither side has room, at 96 DPI.
const int stageWindowOverMainWindowX = 100;

void addText(std::vector<ColouredText>& texts, const Staging& staging, int x, int row, const Text& text,
             TextColour colour) {
    ColouredText painted = {x, stageRowPosition(*staging.edition, row), text, colour};
    texts.push_back(painted);
}

void addList(std::vector<ColouredText>& texts, const Staging& staging) {
    const StageRow* rows = staging.stageTable.stageRows;
    Text previousLabel;
    const Edition& edition = *staging.edition;
    for (int row = 1; row <= edition.stageRowCount; row++) {
        // A stage spanning several rows is named on its first row only.
        if (rows[row].stage != previousLabel)
            addText(texts, staging, stageLabelX, row, rows[row].stage, black);
        previousLabel = rows[row].stage;
        addText(texts, staging, tCellX, row, stageCellText(edition, rows[row].t, true), black);
        addText(texts, staging, nCellX, row, stageCellText(edition, rows[row].n, false), black);
    }
    // Only the M1 rows show their M cell in the list.
    for (int row = edition.lastM0StageRow + 1; row <= edition.stageRowCount; row++)
        addText(texts, staging, mCellX, row, stageCellText(edition, rows[row].m, false), black);
}

// From the last row up, as the lookup walks the table.
void addMatches(std::vector<ColouredText>& texts, const Staging& staging) {
    const StageMatch& match = staging.state.stageMatch;
    const StageRow* rows = staging.stageTable.stageRows;
    const Edition& edition = *staging.edition;
    for (int row = edition.lastM0StageRow; row >= 1; row--) {
        if (match.tMatches[row])
            addText(texts, staging, tCellX, row, stageCellText(edition, rows[row].t, true), red);
        if (match.nMatches[row])
            addText(texts, staging, nCellX, row, stageCellText(edition, rows[row].n, false), red);
    }
}

void addFoundRow(std::vector<ColouredText>& texts, const Staging& staging) {
    const StageMatch& match = staging.state.stageMatch;
    if (match.foundRow == 0) return;
    int row = match.foundRow;
    const StageRow& stageRow = staging.stageTable.stageRows[row];
    const Edition& edition = *staging.edition;
    Text t = stageCellText(edition, stageRow.t, true);
    Text n = stageCellText(edition, stageRow.n, false);
    Text m = stageCellText(edition, stageRow.m, false);
    Text markedLabel = foundMark + stageRow.stage;
    if ((match.foundCells & TCell) == 0) {
        // The M pass: the row matched on its M cell alone.
        addText(texts, staging, mCellX, row, m, magenta);
        addText(texts, staging, mFoundLabelX, row, markedLabel, magenta);
        return;
    }
    addText(texts, staging, tnFoundLabelX, row, markedLabel, magenta);
    addText(texts, staging, tCellX, row, t, magenta);
    addText(texts, staging, nCellX, row, n, magenta);
    addText(texts, staging, mCellX, row, m, magenta);
}

// The start of a span of that length moved into [low, high), or to low
// when the span is longer.
int moveInto(int start, int length, int low, int high) {
    if (start > high - length) start = high - length;
    if (start < low) start = low;
    return start;
}

}  // namespace

int stageRowPosition(const Edition& edition, int row) {
    int rowHeight = &edition == &ninthEdition ? ninthStageRowHeight : eighthStageRowHeight;
    return stageListTop + rowHeight * (row - 1);
}

std::vector<ColouredText> stageWindowTexts(const Staging& staging) {
    std::vector<ColouredText> texts;
    addList(texts, staging);
    addMatches(texts, staging);
    addFoundRow(texts, staging);
    return texts;
}

ScreenPoint stageWindowPlace(const ScreenRectangle& mainWindow, int width, int height,
                             const ScreenRectangle& workArea, int mainWindowDpi) {
    int x = mainWindow.left + scaled(stageWindowOverMainWindowX, mainWindowDpi);
    if (workArea.right - mainWindow.right >= width)
        x = mainWindow.right;
    else if (mainWindow.left - workArea.left >= width)
        x = mainWindow.left - width;
    ScreenPoint place = {moveInto(x, width, workArea.left, workArea.right),
                         moveInto(mainWindow.top, height, workArea.top, workArea.bottom)};
    return place;
}

Text stageWindowCaption(const Staging& staging) {
    Text caseId = caseIdOf(staging.state);
    if (caseId.empty()) return stageWindowTitle;
    return stageWindowTitle + Text("　症例ID：") + caseId;
}

}  // namespace qorvex
