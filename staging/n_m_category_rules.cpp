#include "staging/n_m_category_rules.h"

#include "app/result_text.h"

namespace qorvex {

namespace {

const int nxRow = 1;
const int n0Row = 2;
const int m0Row = 1;

// The mark column beside the main window's category boxes.
const int markX = 580;
// Drawn on opaque white, so it wipes out an earlier mark on its line.
const char* const markBlanks = "    ";

// Copies the pane's boxes into the flags of its rows; gives the highest
// ticked row, 0 when none is ticked.
int copyBoxesToFlags(DescriptorRow rows[], int rowCount, BoxGroup pane, Port& port) {
    int highest = 0;
    for (int row = 1; row <= rowCount; row++) {
        bool ticked = port.isTicked(pane, row);
        rows[row].flag = ticked ? "1" : "0";
        if (ticked) highest = row;
    }
    return highest;
}

// Ticks or unticks a row's box in the pane and gives its flag the same state.
void setRow(DescriptorRow rows[], BoxGroup pane, int row, bool ticked, Port& port) {
    port.setTick(pane, row, ticked);
    rows[row].flag = ticked ? "1" : "0";
}

void untickRows(DescriptorRow rows[], BoxGroup pane, int firstRow, int lastRow, Port& port) {
    for (int row = firstRow; row <= lastRow; row++) setRow(rows, pane, row, false, port);
}

// Ticks each category box of the group that holds a ticked box of the pane,
// walking from the highest category down so that the first one ticked is
// the one that gets the mark.
void refreshCategoryBoxes(Staging& staging, Port& port, const DescriptorRow rows[], int rowCount,
                          BoxGroup pane, int firstCategoryRow, int lastCategoryRow) {
    CategoryRow* categoryRows = staging.categoryTable.categoryRows;
    for (int category = firstCategoryRow; category <= lastCategoryRow; category++)
        port.setTick(CategoryBox, category, false);

    // The marks are drawn in red; the port takes the colour with each text,
    // so nothing is left to set back to black afterwards.
    bool marked = false;
    for (int category = lastCategoryRow; category >= firstCategoryRow; category--) {
        int y = rowPosition(categoryRows[category].y);
        port.drawText(MainSurface, markX, y, markBlanks, red);
        for (int row = 1; row <= rowCount; row++) {
            if (!port.isTicked(pane, row) || !belongsToCategory(rows[row], categoryRows[category])) continue;
            port.setTick(CategoryBox, category, true);
            if (!marked) {
                port.drawText(MainSurface, markX, y, markText, red);
                marked = true;
            }
        }
    }
}

}  // namespace

void confirmNDescriptors(Staging& staging, Port& port) {
    DescriptorRow* rows = staging.catalogue.nRows;
    StagingState& state = staging.state;
    int highest = copyBoxesToFlags(rows, nRowCount, NBox, port);

    if (isTickedRow(rows[nxRow]) && !state.nxInForce) {
        MessageAnswer answer =
            port.showMessage(MainWindowOwner, "ＮＸ", "NX を設定しますか？", YesNoButtons, QuestionIcon);
        if (answer == AnsweredYes) {
            setRow(rows, NBox, nxRow, true, port);
            untickRows(rows, NBox, n0Row, nRowCount, port);
            state.nxInForce = true;
            state.n0InForce = false;
        } else {
            // The other ticks stand as they are, even when none is left.
            setRow(rows, NBox, nxRow, false, port);
            state.nxInForce = false;
        }
        // The N line keeps its last composition on this path.
        refreshNCategoryBoxes(staging, port);
        return;
    }

    if (highest == 0) {
        port.showMessage(MainWindowOwner, "未チェック", "N0 を設定します", OkButton, NoIcon);
        state.n0InForce = true;
        setRow(rows, NBox, n0Row, true, port);
        state.nxInForce = false;
    } else if (highest == nxRow) {
        // NX alone and already in force.
        state.n0InForce = false;
    } else if (highest == n0Row) {
        // N0 replaces an NX in force without a question.
        state.n0InForce = true;
        state.nxInForce = false;
        setRow(rows, NBox, nxRow, false, port);
    } else {
        state.nxInForce = false;
        setRow(rows, NBox, nxRow, false, port);
        if (isTickedRow(rows[n0Row]) && !state.n0InForce) {
            // A newly ticked N0 replaces the other descriptors.
            state.n0InForce = true;
            setRow(rows, NBox, n0Row, true, port);
            untickRows(rows, NBox, n0Row + 1, nRowCount, port);
        } else if (isTickedRow(rows[n0Row])) {
            // Newly ticked descriptors replace a settled N0.
            state.n0InForce = false;
            setRow(rows, NBox, n0Row, false, port);
        } else {
            state.n0InForce = false;
        }
    }

    ComposeNLine(staging, port);
    refreshNCategoryBoxes(staging, port);
}

void confirmMDescriptors(Staging& staging, Port& port) {
    DescriptorRow* rows = staging.catalogue.mRows;
    StagingState& state = staging.state;
    int highest = copyBoxesToFlags(rows, mRowCount, MBox, port);

    if (highest == 0) {
        port.showMessage(MainWindowOwner, "未チェック", "Ｍ０ を設定します", OkButton, NoIcon);
        setRow(rows, MBox, m0Row, true, port);
        state.m0InForce = true;
    } else if (highest == m0Row) {
        state.m0InForce = true;
    } else if (!isTickedRow(rows[m0Row])) {
        state.m0InForce = false;
    } else if (!state.m0InForce) {
        // A newly ticked M0 replaces the other descriptors.
        setRow(rows, MBox, m0Row, true, port);
        state.m0InForce = true;
        untickRows(rows, MBox, m0Row + 1, mRowCount, port);
    } else {
        // Newly ticked descriptors replace a settled M0.
        setRow(rows, MBox, m0Row, false, port);
        state.m0InForce = false;
    }

    ComposeMLine(staging, port);
    refreshMCategoryBoxes(staging, port);
}

void refreshNCategoryBoxes(Staging& staging, Port& port) {
    refreshCategoryBoxes(staging, port, staging.catalogue.nRows, nRowCount, NBox, firstNCategoryRow,
                         lastNCategoryRow);
}

void refreshMCategoryBoxes(Staging& staging, Port& port) {
    refreshCategoryBoxes(staging, port, staging.catalogue.mRows, mRowCount, MBox, firstMCategoryRow,
                         lastMCategoryRow);
}

}  // namespace qorvex
