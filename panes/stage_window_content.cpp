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

// The place in the list (1 first) of every stage row: the groups in the
// order of their first rows, each group's rows together in the table's
// order, so that a group stands under its one label wherever its rows stand
// in the table. Where every group's rows stand together, as in the
// published tables, a row's place is its row.
std::vector<int> listPlaces(const Staging& staging) {
    const StageRow* rows = staging.stageTable.stageRows;
    const int rowCount = staging.edition->stageRowCount;
    std::vector<int> places(rowCount + 1, 0);
    int next = 1;
    for (int first = 1; first <= rowCount; first++) {
        if (places[first] != 0) continue;
        for (int row = first; row <= rowCount; row++)
            if (rows[row].stage == rows[first].stage) places[row] = next++;
    }
    return places;
}

// What the stage window paints, row by row of the stage table, each at its
// place in the list.
struct StageList {
    explicit StageList(const Staging& staging) : staging(staging), places(listPlaces(staging)) {}

    void addText(int x, int row, const Text& text, TextColour colour) {
        ColouredText painted = {x, stageRowPosition(*staging.edition, places[row]), text, colour};
        texts.push_back(painted);
    }

    const Staging& staging;
    std::vector<int> places;
    std::vector<ColouredText> texts;
};

// Whether no row above it in the table is of its group: it comes first of
// its group in the list, and the group's label stands beside it.
bool firstOfGroup(const StageRow* rows, int row) {
    for (int above = 1; above < row; above++)
        if (rows[above].stage == rows[row].stage) return false;
    return true;
}

void addList(StageList& list) {
    const Staging& staging = list.staging;
    const StageRow* rows = staging.stageTable.stageRows;
    const Edition& edition = *staging.edition;
    for (int row = 1; row <= edition.stageRowCount; row++) {
        // A stage spanning several rows is named once, on its first.
        if (firstOfGroup(rows, row)) list.addText(stageLabelX, row, rows[row].stage, black);
        list.addText(tCellX, row, stageCellText(edition, rows[row].t, true), black);
        list.addText(nCellX, row, stageCellText(edition, rows[row].n, false), black);
    }
    // Only the M1 rows show their M cell in the list.
    for (int row = edition.lastM0StageRow + 1; row <= edition.stageRowCount; row++)
        list.addText(mCellX, row, stageCellText(edition, rows[row].m, false), black);
}

// From the last row up, as the lookup walks the table.
void addMatches(StageList& list) {
    const Staging& staging = list.staging;
    const StageMatch& match = staging.state.stageMatch;
    const StageRow* rows = staging.stageTable.stageRows;
    const Edition& edition = *staging.edition;
    for (int row = edition.lastM0StageRow; row >= 1; row--) {
        if (match.tMatches[row]) list.addText(tCellX, row, stageCellText(edition, rows[row].t, true), red);
        if (match.nMatches[row]) list.addText(nCellX, row, stageCellText(edition, rows[row].n, false), red);
    }
}

void addFoundRow(StageList& list) {
    const Staging& staging = list.staging;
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
        list.addText(mCellX, row, m, magenta);
        list.addText(mFoundLabelX, row, markedLabel, magenta);
        return;
    }
    list.addText(tnFoundLabelX, row, markedLabel, magenta);
    list.addText(tCellX, row, t, magenta);
    list.addText(nCellX, row, n, magenta);
    list.addText(mCellX, row, m, magenta);
}

// The start of a span of that length moved into [low, high), or to low
// when the span is longer.
int moveInto(int start, int length, int low, int high) {
    if (start > high - length) start = high - length;
    if (start < low) start = low;
    return start;
}

}  // namespace

int stageRowPosition(const Edition& edition, int place) {
    int rowHeight = &edition == &ninthEdition ? ninthStageRowHeight : eighthStageRowHeight;
    return stageListTop + rowHeight * (place - 1);
}

std::vector<ColouredText> stageWindowTexts(const Staging& staging) {
    StageList list(staging);
    addList(list);
    addMatches(list);
    addFoundRow(list);
    return list.texts;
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
